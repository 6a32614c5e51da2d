#!/bin/bash
# Start-up of the main program against Debian's qBittorrent, runs interleaved: from launch to
# the main window mapped on Xvfb, with an empty private profile each run, and the resident
# memory after IDLE_S seconds of idling. Goals: start <= 1.0 x qBittorrent's and idle memory
# <= 1.1 x, medians of RUNS runs.
# Neither program reaches the network: Vorla's services point at 127.0.0.1 and its BitTorrent
# flags are stored off; qBittorrent's profile turns off DHT, local discovery, PeX, UPnP/NAT-PMP
# and binds it to the loopback interface.
# Environment: RUNS (default 5), IDLE_S (default 10), VORLA, QBITTORRENT, KEEP_TMP.
# With TRACE=1 each Vorla run also writes an strace of its start (files opened, with times) to
# the temporary folder, to see what the first window waits for (keep it with KEEP_TMP=1).
source "$(dirname "$0")/lib.sh"

RUNS=${RUNS:-5}
IDLE_S=${IDLE_S:-10}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
QBITTORRENT=${QBITTORRENT:-qbittorrent}

need xvfb-run xvfb
need xwininfo x11-utils
need "$QBITTORRENT" qbittorrent
[[ -n "${TRACE:-}" ]] && need strace strace
[[ -x "$VORLA" ]] || die "build first: $VORLA"
bench_init startup 16

# One run of PROGRAM under its own HOME; prints "start_ms idle_rss_kib".
# TITLE is what the main window's title begins with.
run_one() {
    local home=$1 title=$2
    shift 2
    xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
        title=$1 idle=$2; shift 2
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 & pid=$!
        until xwininfo -root -tree 2>/dev/null | grep -q "\"$title"; do
            kill -0 $pid 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
            sleep 0.01
        done
        mapped=$(date +%s%N)
        sleep "$idle"
        # A traced run: the program is strace'"'"'s child.
        target=$(pgrep -P $pid | head -n1); [[ -n $target && ${TRACING:-} ]] || target=$pid
        rss=$(awk "/VmRSS/ {print \$2}" /proc/$target/status)
        kill $pid; wait $pid 2>/dev/null
        echo $(( (mapped - start) / 1000000 )) $rss
    ' bash "$title" "$IDLE_S" "$@"
}

fresh_home() {
    local home=$1
    rm -rf "$home"
    mkdir -p "$home/config" "$home/tmp" "$home/data" "$home/cache"
}

vorla_run() {
    local home=$BENCH_TMP/vorla-home run=$1
    fresh_home "$home"
    mkdir -p "$home/config/Vorla"
    printf '[Config]\nGeneral\\AutoUpdateFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' \
        >"$home/config/Vorla/vorla.conf"
    local program=("$VORLA")
    if [[ -n "${TRACE:-}" ]]; then
        program=(strace -f -tt -e trace=openat,execve,connect -o "$BENCH_TMP/trace-$run.txt" "$VORLA")
    fi
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        TMPDIR=$home/tmp VORLA_LISTEN_ADDRESS=127.0.0.1:0 VORLA_SERVER_URL=http://127.0.0.1:9 \
        TRACING=${TRACE:-} run_one "$home" "Vorla " "${program[@]}"
}

qbittorrent_run() {
    local home=$BENCH_TMP/qbt-home
    fresh_home "$home"
    local conf=$home/profile/qBittorrent/config/qBittorrent.conf
    mkdir -p "$(dirname "$conf")"
    qbt_loopback_conf '' 'General\StartMinimized=false
' >"$conf"
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        TMPDIR=$home/tmp run_one "$home" "qBittorrent" "$QBITTORRENT" --profile="$home/profile"
}

V_START=() V_RSS=() Q_START=() Q_RSS=()
for run in $(seq 1 "$RUNS"); do
    log "run $run of $RUNS"
    read -r s r < <(vorla_run "$run") || die "vorla run failed"
    V_START+=("$s") V_RSS+=("$r")
    read -r s r < <(qbittorrent_run) || die "qbittorrent run failed"
    Q_START+=("$s") Q_RSS+=("$r")
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
vs=$(median "${V_START[@]}") vr=$(median "${V_RSS[@]}")
qs=$(median "${Q_START[@]}") qr=$(median "${Q_RSS[@]}")

echo "nproc $(nproc)"
echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "date $(date -u +%FT%TZ)"
echo "qbittorrent $(dpkg-query -W -f '${Version}' qbittorrent 2>/dev/null)"
printf '%-12s %10s %14s   %s\n' program start_ms idle_rss_kib "runs (start_ms)"
printf '%-12s %10s %14s   %s\n' vorla "$vs" "$vr" "${V_START[*]}"
printf '%-12s %10s %14s   %s\n' qbittorrent "$qs" "$qr" "${Q_START[*]}"
awk -v vs="$vs" -v qs="$qs" -v vr="$vr" -v qr="$qr" 'BEGIN {
    s = vs / qs; m = vr / qr;
    printf "start: %.2f x qBittorrent (goal <= 1.00, %s)\n", s, s <= 1.0 ? "met" : "missed";
    printf "idle memory: %.2f x qBittorrent (goal <= 1.10, %s)\n", m, m <= 1.1 ? "met" : "missed"
}'
