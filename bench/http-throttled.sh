#!/bin/bash
# nginx limits every request to RATE (limit_rate), so splitting a download pays. Measures curl's
# single-stream rate first, then Vorla against aria2 at 1, 5 and 10 connections, then two
# throttled mirrors. The access logs give each run's tail: from the end of the first of the
# initial requests to the end of the last request. Every program is timed from its launch: the
# others to their exit, Vorla to its file.
# Environment: SIZE_MIB (default 256), RATE (nginx limit_rate, default 20m), COUNTS (default
# "1 5 10"), RUNS (default 3), VORLA_DRIVER, BASE_DRIVER (another build timed in the same runs),
# KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-256}
RATE=${RATE:-20m}
COUNTS=${COUNTS:-1 5 10}

need nginx nginx
need aria2c aria2
need curl curl
need "$PY" python3
find_driver
bench_init http-throttled $((SIZE_MIB * 2 + 64))

mkdir -p "$BENCH_TMP/www" "$BENCH_TMP/down" "$BENCH_TMP/logs"
chmod 755 "$BENCH_TMP/www"
SOURCE=$BENCH_TMP/www/data.bin
make_random_file "$SOURCE" "$SIZE_MIB"
BYTES=$(stat -c %s "$SOURCE")

start_nginx mirror1 "$BENCH_TMP/www" "limit_rate $RATE;"
URL1=http://127.0.0.1:$NGINX_PORT/data.bin
LOG1=$NGINX_LOG
start_nginx mirror2 "$BENCH_TMP/www" "limit_rate $RATE;"
# By name: aria2 limits connections per host name, and both servers are on 127.0.0.1 (aria2
# runs with --async-dns=false, which resolves the name through /etc/hosts).
URL2=http://localhost:$NGINX_PORT/data.bin
[[ $(getent hosts localhost | awk '{print $1; exit}') == 127.0.0.1 ]] || die "localhost does not resolve to 127.0.0.1"
LOG2=$NGINX_LOG
SAVE=$BENCH_TMP/down/data.bin
log "serving $URL1 and $URL2 ($SIZE_MIB MiB, limit_rate $RATE); $RUNS runs per tool"

clear_logs() { : >"$LOG1"; : >"$LOG2"; }
# nginx logs an aborted request once it notices the closed connection.
settle() { sleep 0.5; }

# goal_pct FIGURE STREAMS: the rate reached as a share of STREAMS times curl's rate.
goal_pct() {
    awk -v b="$BYTES" -v t="$1" -v n="$2" -v r="$SINGLE_RATE" 'BEGIN {printf "%.1f", 100 * b / t / (n * r)}'
}

# mirror_notes GROUP LABEL: the requests each server logged, "reqs_1=A,reqs_2=B"; in the group
# "mirrors" a run that left either server without a request ends the script, whichever tool
# made it, so that no row compares one source against two.
mirror_notes() {
    local a b
    a=$(wc -l <"$LOG1") b=$(wc -l <"$LOG2")
    [[ $1 != mirrors ]] || { ((a > 0 && b > 0)) || die "$2 fetched from one mirror only (requests $a/$b)"; }
    echo "reqs_1=$a,reqs_2=$b"
}

run_aria2() {
    local group=$1 run=$2 streams=$3 label=$4
    shift 4
    clear_logs
    rm -f "$SAVE"
    # --async-dns=false: aria2's own resolver does not read /etc/hosts, so the mirror named
    # localhost would fail and aria2 would quietly fetch everything from the other one.
    timed "$BENCH_TMP/logs/$group-aria2-$run" aria2c -q --async-dns=false --file-allocation=trunc \
        --allow-overwrite=true --auto-file-renaming=false -d "$BENCH_TMP/down" -o data.bin "$@" || die "aria2c failed"
    settle
    check_same "$SOURCE" "$SAVE"
    local notes
    notes=$(tail_notes "$T_WALL" "$T_LAUNCH" "$streams" "$LOG1" "$LOG2"),$(mirror_notes "$group" "$label") || exit 1
    cat "$LOG1" "$LOG2" >"$BENCH_TMP/logs/$group-aria2-$run.access"
    record "$group" "$label" "$run" "$T_WALL" "$BYTES" "" "goal_pct=$(goal_pct "$T_WALL" "$streams"),$notes"
}

run_vorla_throttled() {
    local group=$1 run=$2 streams=$3 label=$4
    shift 4
    clear_logs
    run_vorla "$group" "$run" "$URL1" "$SAVE" "$@"
    settle
    local notes
    notes=$(tail_notes "$V_FILE" "$T_LAUNCH" "$streams" "$LOG1" "$LOG2"),$(mirror_notes "$group" "$label") || exit 1
    cat "$LOG1" "$LOG2" >"$V_PREFIX.access"
    # queue_pct: the same share from the moment the driver hands the task to the engine, which
    # leaves out the program's own start (libraries, settings).
    local queue_pct
    queue_pct=$(goal_pct "$(awk -v f="$V_FILE" -v q="$V_QUEUE" 'BEGIN {printf "%.3f", f - q}')" "$streams")
    record "$group" "$label" "$run" "$V_FILE" "$BYTES" "$V_TASK" \
        "goal_pct=$(goal_pct "$V_FILE" "$streams"),queue_pct=$queue_pct,main_s=$V_MAIN,queue_s=$V_QUEUE,$notes"
}

# Single-stream rate: what one throttled request really gets.
CURL_TIMES=()
for run in $(seq 1 "$RUNS"); do
    clear_logs
    rm -f "$SAVE"
    timed "$BENCH_TMP/logs/curl-$run" curl -sS --fail -o "$SAVE" "$URL1" || die "curl failed"
    check_same "$SOURCE" "$SAVE"
    CURL_TIMES+=("$T_WALL")
    record single curl "$run" "$T_WALL" "$BYTES"
done
SINGLE_RATE=$(printf '%s\n' "${CURL_TIMES[@]}" | sort -n | awk -v b="$BYTES" '{t[NR]=$1} END {
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.0f", b / m}')
log "curl's single-stream rate: $(awk -v r="$SINGLE_RATE" 'BEGIN {printf "%.2f", r / 1048576}') MiB/s"

for n in $COUNTS; do
    for run in $(seq 1 "$RUNS"); do
        run_vorla_throttled "c$n" "$run" "$n" "vorla-driver -c$n" --connections "$n"
        [[ -z "${BASE_DRIVER:-}" ]] ||
            RUN_DRIVER=$BASE_DRIVER RUN_TAG=base run_vorla_throttled "c$n" "$run" "$n" "base-driver -c$n" --connections "$n"
        run_aria2 "c$n" "$run" "$n" "aria2c -x$n -s$n" -x"$n" -s"$n" -k1M "$URL1"
    done
done

# Two mirrors: the task opens one connection per source, whatever --connections says.
for run in $(seq 1 "$RUNS"); do
    run_vorla_throttled mirrors "$run" 2 "vorla-driver 2 mirrors" --connections 2 --mirror "$URL2"
    [[ -z "${BASE_DRIVER:-}" ]] ||
        RUN_DRIVER=$BASE_DRIVER RUN_TAG=base run_vorla_throttled mirrors "$run" 2 "base-driver 2 mirrors" \
            --connections 2 --mirror "$URL2"
    run_aria2 mirrors "$run" 2 "aria2c -x1 -s2 2 mirrors" -x1 -s2 -k1M "$URL1" "$URL2"
done

print_table "http-throttled: $SIZE_MIB MiB, nginx limit_rate $RATE per request, curl single stream \
$(awk -v r="$SINGLE_RATE" 'BEGIN {printf "%.2f", r / 1048576}') MiB/s"
# The goal: every Vorla group at >= 98 % of its streams times the single-stream rate (median).
# The same share counted from the task's hand-over to the engine is given beside it, and aria2's
# share of the same group (its runs' logs checked the same way) after it.
printf '%s' "$RESULTS" | awk -F'\t' '$2 ~ /^aria2/ && match($10, /goal_pct=[0-9.]+/) {
    na[$1]++; pa[$1, na[$1]] = substr($10, RSTART + 9, RLENGTH - 9) + 0
}
$2 ~ /^vorla/ {
    if (match($10, /goal_pct=[0-9.]+/)) { v = substr($10, RSTART + 9, RLENGTH - 9); n[$1]++; p[$1, n[$1]] = v + 0 }
    if (match($10, /queue_pct=[0-9.]+/)) q[$1, n[$1]] = substr($10, RSTART + 10, RLENGTH - 10) + 0
}
function median(arr, g, k,    i, j, a, t) {
    for (i = 1; i <= k; i++) a[i] = arr[g, i]
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
}
END {
    for (g in n) {
        m = median(p, g, n[g])
        printf "%s: Vorla at %.1f %% of streams x single-stream rate (goal >= 98.0, %s); from the task'"'"'s hand-over %.1f %%; aria2 %.1f %%\n",
            g, m, (m >= 98 ? "met" : "missed"), median(q, g, n[g]), (na[g] ? median(pa, g, na[g]) : -1)
    }
}' | sort -V
cat <<'EOF'
goal_pct: rate as a share of (streams x curl's single-stream rate), every program's time counted
from its launch; queue_pct: Vorla's from the moment the driver queued the task (queue_s after the
launch; main_s: its main reached).
From the nginx logs: tail_s, end
of the first initial request to the end of the last request; drain_s, last moment all streams were
open to the end of the last request; ramp_s, first request's start to all streams open;
first_req_s, launch to the first request's start; end_lag_s, end of the last request to the end of
time_s; reqs, requests; reqs_1 and reqs_2, requests logged by the first and the second server (in the
group mirrors both must have some, for every tool).
EOF
