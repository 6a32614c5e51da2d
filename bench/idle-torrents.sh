#!/bin/bash
# Threads of the program with many paused torrents: COUNT paused torrent-file records (each its
# own torrent, written by vorla-bench-paused-torrents), then the built vorla starts with its own
# HOME under xvfb-run. The threads of the process (/proc/PID/task) are counted every 0.1 s for
# SECONDS_RUN seconds: the highest count and the last one. Goal: fewer than 60 threads with
# 1,000 paused torrents. Environment: COUNTS (default "10 1000"), SECONDS_RUN (default 20),
# VORLA, KEEP_TMP. Never run as a test.
source "$(dirname "$0")/lib.sh"

COUNTS=${COUNTS:-10 1000}
SECONDS_RUN=${SECONDS_RUN:-20}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
GENERATOR=$BUILD/bin/vorla-bench-paused-torrents

need xvfb-run xvfb
[[ -x "$VORLA" && -x "$GENERATOR" ]] || die "build first: $VORLA and $GENERATOR"
bench_init idle-torrents 16

# measure COUNT: prints "peak_threads last_threads"
measure() {
    local count=$1 home=$BENCH_TMP/home-$count
    mkdir -p "$home/config" "$home/tmp" "$home/files"
    (
        export HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp
        local conf=$home/config/Vorla/vorla.conf
        mkdir -p "$(dirname "$conf")"
        printf '[Config]\nGeneral\\AutoUpdateFlag=0\nGeneral\\ShowFloatingWindowFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' >"$conf"
        "$GENERATOR" "$count" "$home/files" || die "generator failed"
        export VORLA_LISTEN_ADDRESS=127.0.0.1:0
        export VORLA_SERVER_URL=http://127.0.0.1:9
        xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
            "$0" & pid=$!
            peak=0 last=0
            for ((i = 0; i < $1 * 10; ++i)); do
                kill -0 $pid 2>/dev/null || { echo "vorla ended" >&2; exit 1; }
                last=$(ls /proc/$pid/task 2>/dev/null | wc -l)
                (( last > peak )) && peak=$last
                sleep 0.1
            done
            kill $pid; wait $pid 2>/dev/null
            echo $peak $last
        ' "$VORLA" "$SECONDS_RUN"
    )
}

declare -A PEAK LAST
for count in $COUNTS; do
    log "measuring $count paused torrents"
    read -r PEAK[$count] LAST[$count] < <(measure "$count")
done

echo "nproc $(nproc)"
echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "date $(date -u +%FT%TZ)"
printf '%-10s %12s %12s %s\n' torrents peak_threads last_threads goal
for count in $COUNTS; do
    goal=""
    [[ $count -ge 1000 ]] && { (( PEAK[$count] < 60 )) && goal="met (< 60)" || goal="missed (< 60)"; }
    printf '%-10s %12s %12s %s\n' "$count" "${PEAK[$count]}" "${LAST[$count]}" "$goal"
done
