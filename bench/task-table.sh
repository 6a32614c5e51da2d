#!/bin/bash
# Cost of the task table as saved tasks grow: 10, 1,000 and 10,000 saved tasks (10 HTTP
# downloads running from a throttled local nginx, the rest completed, half HTTP, half torrent-file
# tasks with their torrent copies), written by vorla-bench-task-records. For each count the built
# vorla runs under xvfb-run with its own HOME: launch-to-window-mapped time, CPU per 3 s cycle over
# 20 steady cycles, peak RSS, and the settings written in that minute, each beside the 10-task
# run. Goal: the cost per record from 1,000 to 10,000 within 20 % of that from 10 to 1,000;
# against the first count, the launch within 2 x and at most 5 KB of peak memory per saved task;
# at most 2 MiB of settings written per minute at every count.
# Settings written, two ways: store_kib counts the rewrites of the store's file (each one makes a
# new file, polled every 50 ms) times its size; io_kib is the process's written bytes from
# /proc/PID/io (wchar) less the growth of the downloaded files, so it also holds the X11 traffic.
# Environment: COUNTS (default "10 1000 10000"), RATE (nginx limit_rate, default 200k), VORLA,
# KEEP_TMP. Never run as a test.
source "$(dirname "$0")/lib.sh"

COUNTS=${COUNTS:-10 1000 10000}
RATE=${RATE:-200k}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
GENERATOR=$BUILD/bin/vorla-bench-task-records

need nginx nginx
need xvfb-run xvfb
need xwininfo x11-utils
need "$PY" python3
[[ -x "$VORLA" && -x "$GENERATOR" ]] || die "build first: $VORLA and $GENERATOR"
bench_init task-table 64

mkdir -p "$BENCH_TMP/www"
chmod 755 "$BENCH_TMP/www"
make_random_file "$BENCH_TMP/www/data.bin" 64
start_nginx server "$BENCH_TMP/www" "limit_rate $RATE;"
URL=http://127.0.0.1:$NGINX_PORT/data.bin

# measure COUNT: prints "launch_ms cpu_ms_per_cycle peak_rss_kib store_kib_per_min io_kib_per_min"
measure() {
    local count=$1 home=$BENCH_TMP/home-$count
    mkdir -p "$home/config" "$home/tmp" "$home/files"
    (
        export HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp
        local conf=$home/config/Vorla/vorla.conf
        mkdir -p "$(dirname "$conf")"
        # The language a first start stores: without it the window's first step rewrites the store.
        printf '[General]\nLanguage=english\n\n[Config]\nGeneral\\AutoUpdateFlag=0\nGeneral\\ShowFloatingWindowFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' >"$conf"
        # The running downloads' records hold their size, as after any start that reached the server.
        "$GENERATOR" "$count" 10 "$URL" "$home/files" $((64 * 1024 * 1024)) || die "generator failed"
        export VORLA_LISTEN_ADDRESS=127.0.0.1:0
        export VORLA_SERVER_URL=http://127.0.0.1:9
        xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
            conf=$1 files=$2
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
            ( inode=$(stat -c %i "$conf"); bytes=0; end=$(( $(date +%s) + 60 ))
              while (( $(date +%s) < end )); do
                  read -r now size < <(stat -c "%i %s" "$conf" 2>/dev/null)
                  if [[ -n $now && $now != "$inode" ]]; then inode=$now; bytes=$((bytes + size)); fi
                  sleep 0.05
              done
              echo $bytes >"$files.store" ) & poller=$!
            t0=$(ticks); w0=$(wchar); g0=$(grown)
            sleep 60
            t1=$(ticks); w1=$(wchar); g1=$(grown)
            wait $poller
            hz=$(getconf CLK_TCK)
            rss=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
            kill $pid; wait $pid 2>/dev/null
            echo $(( (mapped - start) / 1000000 )) $(( (t1 - t0) * 1000 / hz / 20 )) $rss \
                $(( $(cat "$files.store") / 1024 )) $(( (w1 - w0 - (g1 - g0)) / 1024 ))
        ' "$VORLA" "$conf" "$home/files"
    )
}

declare -A LAUNCH CPU RSS STORE IO
for count in $COUNTS; do
    log "measuring $count saved tasks"
    read -r LAUNCH[$count] CPU[$count] RSS[$count] STORE[$count] IO[$count] < <(measure "$count")
done

echo "nproc $(nproc)"
echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "date $(date -u +%FT%TZ)"
printf '%-8s %12s %14s %14s\n' tasks launch_ms cpu_ms/cycle peak_rss_kib
base=${COUNTS%% *}
for count in $COUNTS; do
    printf '%-8s %12s %14s %14s\n' "$count" \
        "${LAUNCH[$count]} (+$(( LAUNCH[$count] - LAUNCH[$base] )))" \
        "${CPU[$count]} (+$(( CPU[$count] - CPU[$base] )))" \
        "${RSS[$count]} (+$(( RSS[$count] - RSS[$base] )))"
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
for count in $COUNTS; do
    printf '%-8s %16s %16s\n' "$count" "${STORE[$count]}" "${IO[$count]}"
    awk -v n="$count" -v s="${STORE[$count]}" 'BEGIN {
        printf "%d tasks: %.2f MiB of settings written per minute (goal <= 2.00, %s)\n", n, s / 1024,
               s <= 2048 ? "met" : "missed"
    }'
done
# The goals against the smallest count: the window mapped within 2 x its time, and at most
# 5 KB of peak memory per saved task beyond it.
for count in $COUNTS; do
    [[ $count == "$base" ]] && continue
    awk -v n="$count" -v b="$base" -v la="${LAUNCH[$base]}" -v lb="${LAUNCH[$count]}" \
        -v ra="${RSS[$base]}" -v rb="${RSS[$count]}" 'BEGIN {
        ratio = la > 0 ? lb / la : 0; per = (rb - ra) * 1024 / 1000 / (n - b);
        printf "%d tasks: launch %.2f x the %d-task launch (goal <= 2.00, %s); %.2f KB per saved task (goal <= 5.00, %s)\n",
               n, ratio, b, ratio <= 2 ? "met" : "missed", per, per <= 5 ? "met" : "missed"
    }'
done
