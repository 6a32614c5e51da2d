#!/bin/bash
# Cost of the task table as saved tasks grow: 10, 1,000 and 10,000 saved tasks (10 HTTP
# downloads running from a throttled local nginx, the rest completed, half HTTP, half torrent-file
# tasks with their torrent copies), written by vorla-bench-task-records, each beside the empty
# program (no saved task). For each count the built vorla runs under xvfb-run with its own HOME:
# launch-to-window-mapped time, peak RSS, and, over the measured span, the CPU per 3 s cycle and
# the settings written. The span starts 6 s after the window is mapped and runs until TAIL_S
# seconds after the server has sent the downloads' last bytes, so it holds their finish; the
# empty program is measured for EMPTY_S seconds.
# Goals: against the empty program, the launch within 2 x and at most 5 KB of peak memory per
# saved task; the cost per record from 1,000 to 10,000 within 20 % of that from 10 to 1,000; at
# most 2 MiB of settings written per minute at every count.
# Settings written, two ways: store_kib counts the rewrites of the store's file (each one makes a
# new file, polled every 50 ms) times its size; io_kib is the process's written bytes from
# /proc/PID/io (wchar) less the growth of the downloaded files, so it also holds the X11 traffic.
# Environment: COUNTS (default "10 1000 10000"), RATE (nginx limit_rate, default 200k), TAIL_S
# (default 20), EMPTY_S (default 60), VORLA, KEEP_TMP. Never run as a test.
source "$(dirname "$0")/lib.sh"

COUNTS=${COUNTS:-10 1000 10000}
RATE=${RATE:-200k}
TAIL_S=${TAIL_S:-20}
EMPTY_S=${EMPTY_S:-60}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
GENERATOR=$BUILD/bin/vorla-bench-task-records
RUNNING=10
FILE_BYTES=$((64 * 1024 * 1024))

need nginx nginx
need xvfb-run xvfb
need xwininfo x11-utils
need "$PY" python3
[[ -x "$VORLA" && -x "$GENERATOR" ]] || die "build first: $VORLA and $GENERATOR"
bench_init task-table 64

mkdir -p "$BENCH_TMP/www"
chmod 755 "$BENCH_TMP/www"
make_random_file "$BENCH_TMP/www/data.bin" $((FILE_BYTES / 1024 / 1024))
start_nginx server "$BENCH_TMP/www" "limit_rate $RATE;"
URL=http://127.0.0.1:$NGINX_PORT/data.bin

# measure COUNT: prints "launch_ms cpu_ms_per_cycle peak_rss_kib store_kib_per_min io_kib_per_min
# span_s"; COUNT 0 is the empty program.
measure() {
    local count=$1 home=$BENCH_TMP/home-$count running=$RUNNING
    (( count < RUNNING )) && running=$count
    mkdir -p "$home/config" "$home/tmp" "$home/files"
    (
        export HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp
        local conf=$home/config/Vorla/vorla.conf
        mkdir -p "$(dirname "$conf")"
        # The language a first start stores: without it the window's first step rewrites the store.
        printf '[General]\nLanguage=english\n\n[Config]\nGeneral\\AutoUpdateFlag=0\nGeneral\\ShowFloatingWindowFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' >"$conf"
        # The running downloads' records hold their size, as after any start that reached the server.
        if (( count > 0 )); then
            "$GENERATOR" "$count" "$running" "$URL" "$home/files" "$FILE_BYTES" || die "generator failed"
        fi
        : >"$NGINX_LOG" # this count's requests only
        export VORLA_LISTEN_ADDRESS=127.0.0.1:0
        export VORLA_SERVER_URL=http://127.0.0.1:9
        xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
            conf=$1 files=$2 log=$3 want=$4 tail_s=$5 empty_s=$6
            start=$(date +%s%N)
            "$0" & pid=$!
            until xwininfo -root -tree 2>/dev/null | grep -q "\"Vorla "; do
                kill -0 $pid 2>/dev/null || { echo "vorla ended" >&2; exit 1; }
                sleep 0.02
            done
            mapped=$(date +%s%N)
            sleep 6 # the start-up queue settles
            ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
            wchar() { awk "/^wchar/ {print \$2}" /proc/$pid/io; }
            grown() { du -s -B1 "$files" | cut -f1; }
            # Each rewrite of the store replaces its file: count new inodes, add up their sizes.
            ( inode=$(stat -c %i "$conf"); bytes=0
              while [[ ! -e "$files.stop" ]]; do
                  read -r now size < <(stat -c "%i %s" "$conf" 2>/dev/null)
                  if [[ -n $now && $now != "$inode" ]]; then inode=$now; bytes=$((bytes + size)); fi
                  sleep 0.05
              done
              echo $bytes >"$files.store" ) & poller=$!
            t0=$(ticks); w0=$(wchar); g0=$(grown); from=$(date +%s%N)
            if (( want > 0 )); then
                # nginx logs each request when it ends, with the bytes it sent.
                limit=$(( $(date +%s) + 900 ))
                until (( $(awk "{s += \$4} END {printf \"%d\", s}" "$log") >= want )); do
                    kill -0 $pid 2>/dev/null || { echo "vorla ended" >&2; exit 1; }
                    (( $(date +%s) < limit )) || { echo "the downloads did not end in 15 minutes" >&2; exit 1; }
                    sleep 0.5
                done
                sleep "$tail_s"
            else
                sleep "$empty_s"
            fi
            t1=$(ticks); w1=$(wchar); g1=$(grown); to=$(date +%s%N)
            touch "$files.stop"
            wait $poller
            hz=$(getconf CLK_TCK)
            rss=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
            kill $pid; wait $pid 2>/dev/null
            span_ms=$(( (to - from) / 1000000 ))
            echo $(( (mapped - start) / 1000000 )) $(( (t1 - t0) * 1000 / hz * 3000 / span_ms )) $rss \
                $(( $(cat "$files.store") * 60 / 1024 * 1000 / span_ms )) \
                $(( (w1 - w0 - (g1 - g0)) * 60 / 1024 * 1000 / span_ms )) $(( span_ms / 1000 ))
        ' "$VORLA" "$conf" "$home/files" "$NGINX_LOG" $((running * FILE_BYTES)) "$TAIL_S" "$EMPTY_S"
    )
}

declare -A LAUNCH CPU RSS STORE IO SPAN
for count in 0 $COUNTS; do
    if (( count == 0 )); then log "measuring the empty program"; else log "measuring $count saved tasks"; fi
    read -r LAUNCH[$count] CPU[$count] RSS[$count] STORE[$count] IO[$count] SPAN[$count] < <(measure "$count")
    [[ -n "${SPAN[$count]}" ]] || die "the run with $count saved tasks failed"
done

echo "nproc $(nproc)"
echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "date $(date -u +%FT%TZ)"
echo "load average at the end: $(cut -d" " -f1-3 /proc/loadavg)"
echo "(+N): beyond the empty program (0 tasks); span_s: the measured span"
printf '%-8s %16s %14s %18s %8s\n' tasks launch_ms cpu_ms/cycle peak_rss_kib span_s
for count in 0 $COUNTS; do
    printf '%-8s %16s %14s %18s %8s\n' "$count" \
        "${LAUNCH[$count]} (+$(( LAUNCH[$count] - LAUNCH[0] )))" \
        "${CPU[$count]} (+$(( CPU[$count] - CPU[0] )))" \
        "${RSS[$count]} (+$(( RSS[$count] - RSS[0] )))" "${SPAN[$count]}"
done
# Cost per record between consecutive counts, for each figure.
set -- $COUNTS
if [[ $# -ge 3 ]]; then
    for figure in LAUNCH CPU RSS; do
        declare -n f=$figure
        awk -v a="$1" -v b="$2" -v c="$3" -v fa="${f[$1]}" -v fb="${f[$2]}" -v fc="${f[$3]}" -v n="$figure" 'BEGIN {
            low = (fb - fa) / (b - a); high = (fc - fb) / (c - b);
            ratio = low > 0 ? high / low : 0;
            printf "%s per record: %.4f (%d-%d), %.4f (%d-%d), ratio %.2f %s\n", n, low, a, b, high, b, c, ratio,
                   (ratio <= 1.2 ? "within goal" : "above goal")
        }'
        unset -n f
    done
fi
printf '%-8s %16s %16s\n' tasks store_kib/min io_kib/min
for count in 0 $COUNTS; do
    printf '%-8s %16s %16s\n' "$count" "${STORE[$count]}" "${IO[$count]}"
    awk -v n="$count" -v s="${STORE[$count]}" 'BEGIN {
        printf "%d tasks: %.2f MiB of settings written per minute (goal <= 2.00, %s)\n", n, s / 1024,
               s <= 2048 ? "met" : "missed"
    }'
done
# The goals against the empty program: the window mapped within 2 x its time, and at most 5 KB
# of peak memory per saved task beyond it.
for count in $COUNTS; do
    awk -v n="$count" -v la="${LAUNCH[0]}" -v lb="${LAUNCH[$count]}" -v ra="${RSS[0]}" -v rb="${RSS[$count]}" 'BEGIN {
        ratio = la > 0 ? lb / la : 0; per = (rb - ra) * 1024 / 1000 / n;
        printf "%d tasks: launch %.2f x the empty program'"'"'s (goal <= 2.00, %s); %.2f KB per saved task (goal <= 5.00, %s)\n",
               n, ratio, ratio <= 2 ? "met" : "missed", per, per <= 5 ? "met" : "missed"
    }'
done
