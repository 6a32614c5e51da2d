#!/bin/bash
# What a start with many saved tasks and running downloads costs after the window shows, and
# what the downloads' ends cost the settings store. COUNT saved tasks (default 10,000; written by
# vorla-bench-task-records: RUNNING HTTP downloads from a throttled local nginx, the rest
# completed), the built vorla under xvfb-run with its own HOME, pinned to CPUS. From the window
# mapped it prints:
#   - fault_k, cpu_ms: the program's minor page faults (thousands) and processor time over the
#     first FIRST_S seconds (default 20): helpers forked from the large process make every page
#     it writes afterwards fault again;
#   - first_s, last_s: from the window mapped to the first and to the last download complete (all
#     of the file's blocks written: it is sized, sparse, at the start);
#   - over the WINDOW_S seconds (default 180) that hold the downloads' ends: the rewrites of the
#     store (each renames a new file into its place: inotify counts them), the downloads that
#     ended, the rewrites per ended download, and the bytes of one rewrite (the store's size).
#     These do not depend on the window's length, as a rate per minute would: one rewrite of a
#     large store is a large rate over a short window and a small one over a long window.
# Goal: at most one rewrite per ended download (downloads that end together share one).
# SIZE_MIB (default 24) and RATE (nginx limit_rate per connection, default 100k) set when the
# downloads end: about SIZE_MIB / (5 connections x RATE). VORLA and BASE_VORLA (a second build,
# run interleaved with the first, for before/after figures), RUNS (default 2), KEEP_TMP.
# Never run as a test.
source "$(dirname "$0")/lib.sh"

COUNT=${COUNT:-10000}
RUNNING=${RUNNING:-10}
SIZE_MIB=${SIZE_MIB:-24}
RATE=${RATE:-100k}
RUNS=${RUNS:-2}
FIRST_S=${FIRST_S:-20}
WINDOW_S=${WINDOW_S:-180}
CPUS=${CPUS:-6,7}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
BASE_VORLA=${BASE_VORLA:-}
GENERATOR=$BUILD/bin/vorla-bench-task-records

need nginx nginx
need xvfb-run xvfb
need xwininfo x11-utils
need taskset util-linux
need inotifywait inotify-tools
[[ -x "$VORLA" && -x "$GENERATOR" ]] || die "build first: $VORLA and $GENERATOR"
[[ -z "$BASE_VORLA" || -x "$BASE_VORLA" ]] || die "BASE_VORLA=$BASE_VORLA is not executable"
bench_init running-finish $((SIZE_MIB + 64))

mkdir -p "$BENCH_TMP/www"
chmod 755 "$BENCH_TMP/www"
make_random_file "$BENCH_TMP/www/data.bin" "$SIZE_MIB"
start_nginx server "$BENCH_TMP/www" "limit_rate $RATE;"
URL=http://127.0.0.1:$NGINX_PORT/data.bin
BYTES=$((SIZE_MIB * 1024 * 1024))

# measure PROGRAM: prints "fault_k cpu_ms first_finish_s last_finish_s rewrites ended
# store_bytes"
measure() {
    local program=$1 home=$BENCH_TMP/home
    rm -rf "$home"
    mkdir -p "$home/config" "$home/tmp" "$home/files"
    (
        export HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp
        local conf=$home/config/Vorla/vorla.conf
        mkdir -p "$(dirname "$conf")"
        printf '[General]\nLanguage=english\n\n[Config]\nGeneral\\AutoUpdateFlag=0\nGeneral\\ShowFloatingWindowFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' >"$conf"
        "$GENERATOR" "$COUNT" "$RUNNING" "$URL" "$home/files" "$BYTES" >/dev/null || die "generator failed"
        export VORLA_LISTEN_ADDRESS=127.0.0.1:0
        export VORLA_SERVER_URL=http://127.0.0.1:9
        xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
            program=$1 conf=$2 files=$3 bytes=$4 running=$5 first=$6 window=$7 cpus=$8
            taskset -c "$cpus" "$program" >/dev/null 2>&1 & pid=$!
            until xwininfo -root -tree 2>/dev/null | grep -q "\"Vorla "; do
                kill -0 $pid 2>/dev/null || { echo "vorla ended" >&2; exit 1; }
                sleep 0.02
            done
            mapped=$(date +%s%N)
            stat_of() { awk "{print \$10, \$14 + \$15}" /proc/$pid/stat; }
            read -r f0 t0 < <(stat_of)
            # Each rewrite of the store renames a new file into its place: inotify counts them
            # all, however close together.
            inotifywait -q -m -e moved_to --format "%f" "$(dirname "$conf")" >"$files.rewrites" 2>/dev/null &
            watcher=$!
            # The downloads ends, polled until the window has passed.
            ( firstdone="" lastdone="" done_now=0
              end=$(( mapped + window * 1000000000 ))
              while (( $(date +%s%N) < end )); do
                  if [[ -z $lastdone ]]; then
                      done_now=0
                      for f in "$files"/running-*; do
                          # The file is sized at the start: its allocated blocks tell what came in.
                          (( $(stat -c "%b * %B" "$f" 2>/dev/null || echo 0) >= bytes )) && done_now=$((done_now + 1))
                      done
                      t=$(( ($(date +%s%N) - mapped) / 1000000 ))
                      (( done_now > 0 )) && [[ -z $firstdone ]] && firstdone=$t
                      (( done_now >= running )) && lastdone=$t
                  fi
                  sleep 0.05
              done
              echo "${firstdone:--1} ${lastdone:--1} $done_now" >"$files.store" ) & poller=$!
            sleep "$first"
            read -r f1 t1 < <(stat_of)
            wait $poller
            # The exit writes the store too: that rewrite lies outside the window.
            kill $watcher 2>/dev/null; wait $watcher 2>/dev/null
            hz=$(getconf CLK_TCK)
            kill $pid; wait $pid 2>/dev/null
            read -r fd ld ended <"$files.store"
            # The store keeps its size within a few bytes from one rewrite to the next.
            rw=$(grep -cx "$(basename "$conf")" "$files.rewrites")
            echo $(( (f1 - f0) / 1000 )) $(( (t1 - t0) * 1000 / hz )) \
                $(awk -v a="$fd" -v b="$ld" "BEGIN {printf \"%.1f %.1f\", a / 1000, b / 1000}") $rw $ended \
                $(stat -c %s "$conf")
        ' bash "$program" "$conf" "$home/files" "$BYTES" "$RUNNING" "$FIRST_S" "$WINDOW_S" "$CPUS"
    )
}

tools=(vorla)
[[ -n $BASE_VORLA ]] && tools+=(base)
declare -A FIG
for run in $(seq 1 "$RUNS"); do
    for tool in "${tools[@]}"; do
        program=$VORLA
        [[ $tool == base ]] && program=$BASE_VORLA
        load=$(cut -d' ' -f1 /proc/loadavg)
        log "run $run: $tool (load $load)"
        figures=$(measure "$program")
        [[ -n $figures ]] || die "$tool run failed"
        FIG[$tool]+="$figures $load;"
        log "  $tool: fault_k cpu_ms first_s last_s rewrites ended store_bytes load = $figures $load"
    done
done

echo "nproc $(nproc), pinned to cores $CPUS"
echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "date $(date -u +%FT%TZ)"
echo "$COUNT saved tasks, $RUNNING downloads of $SIZE_MIB MiB at $RATE per connection; first ${FIRST_S} s and ${WINDOW_S} s after the window"
printf '%-6s %8s %8s %9s %9s %9s %6s %12s %15s %6s\n' tool fault_k cpu_ms first_s last_s rewrites ended rewrites/end bytes/rewrite load
for tool in "${tools[@]}"; do
    IFS=';' read -r -a runs <<<"${FIG[$tool]}"
    for r in "${runs[@]}"; do
        read -r fk cpu fd ld rw ended bytes load <<<"$r"
        awk -v t="$tool" -v fk="$fk" -v cpu="$cpu" -v fd="$fd" -v ld="$ld" -v rw="$rw" -v ended="$ended" \
            -v bytes="$bytes" -v load="$load" 'BEGIN {
            per = ended > 0 ? sprintf("%.2f", rw / ended) : "-";
            printf "%-6s %8s %8s %9s %9s %9s %6s %12s %15s %6s  (goal <= 1 rewrite per ended download: %s)\n", t, fk,
                   cpu, fd, ld, rw, ended, per, bytes, load, (ended > 0 ? (rw <= ended ? "met" : "missed") : "no download ended")
        }'
    done
done
