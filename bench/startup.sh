#!/bin/bash
# Start-up of the main program against Debian's qBittorrent, runs interleaved, each under xvfb-run
# with an empty private profile. From the launch: the main window mapped, its first frame on the
# screen (its own pixels read back from the X server, as a user sees them), and the moment it
# takes a click (its first menu opens); then the resident memory after IDLE_S idle seconds.
# Goals: first frame and click <= 1.0 x qBittorrent's, idle memory <= 1.1 x, medians of RUNS.
# Neither program reaches the network: Vorla's services point at 127.0.0.1 and its BitTorrent
# flags are stored off; qBittorrent's profile turns off DHT, local discovery, PeX, UPnP/NAT-PMP
# and binds it to the loopback interface.
# Environment: RUNS (default 5), IDLE_S (default 10), CPUS (cores to pin every run to with
# taskset; default: not pinned), VORLA, BASE_VORLA (a second build, an earlier one, measured in
# the same runs for before/after figures), QBITTORRENT, KEEP_TMP.
# With TRACE=1 each Vorla run also writes an strace of its start (files opened, with times) to
# the temporary folder, to see what the first window waits for (keep it with KEEP_TMP=1).
source "$(dirname "$0")/lib.sh"

RUNS=${RUNS:-5}
IDLE_S=${IDLE_S:-10}
CPUS=${CPUS:-}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
BASE_VORLA=${BASE_VORLA:-}
QBITTORRENT=${QBITTORRENT:-qbittorrent}

need xvfb-run xvfb
need "$QBITTORRENT" qbittorrent
need_python_xlib
[[ -n "${TRACE:-}" ]] && need strace strace
[[ -x "$VORLA" ]] || die "build first: $VORLA"
[[ -z "$BASE_VORLA" || -x "$BASE_VORLA" ]] || die "BASE_VORLA=$BASE_VORLA is not executable"
[[ -z "$CPUS" ]] || need taskset util-linux
bench_init startup 16

# One run of PROGRAM under its own HOME; prints "map_ms paint_ms click_ms idle_rss_kib".
# TITLE is what the main window's title begins with.
run_one() {
    local home=$1 title=$2
    shift 2
    local pin=()
    [[ -n "$CPUS" ]] && pin=(taskset -c "$CPUS")
    "${pin[@]}" xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
        title=$1 idle=$2 py=$3 times=$4; shift 4
        read -r pid mapped painted clicked < <("$py" "$times" "$title" -- "$@")
        [[ $clicked != - && -n $clicked ]] || { echo "no window answered: $mapped $painted $clicked" >&2; kill $pid 2>/dev/null; exit 1; }
        sleep "$idle"
        # A traced run: the program is strace'"'"'s child.
        target=$(pgrep -P $pid | head -n1); [[ -n $target && ${TRACING:-} ]] || target=$pid
        rss=$(awk "/VmRSS/ {print \$2}" /proc/$target/status)
        kill $pid
        while kill -0 $pid 2>/dev/null; do sleep 0.05; done
        echo $mapped $painted $clicked $rss
    ' bash "$title" "$IDLE_S" "$PY" "$BENCH_DIR/window_times.py" "$@"
}

fresh_home() {
    local home=$1
    rm -rf "$home"
    mkdir -p "$home/config" "$home/tmp" "$home/data" "$home/cache"
}

vorla_run() {
    local program=$1 run=$2 home=$BENCH_TMP/vorla-home
    fresh_home "$home"
    mkdir -p "$home/config/Vorla"
    printf '[Config]\nGeneral\\AutoUpdateFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' \
        >"$home/config/Vorla/vorla.conf"
    local command=("$program")
    if [[ -n "${TRACE:-}" ]]; then
        command=(strace -f -tt -e trace=openat,execve,connect -o "$BENCH_TMP/trace-$run.txt" "$program")
    fi
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        TMPDIR=$home/tmp VORLA_LISTEN_ADDRESS=127.0.0.1:0 VORLA_SERVER_URL=http://127.0.0.1:9 \
        TRACING=${TRACE:-} run_one "$home" "Vorla " "${command[@]}"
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

tools=(vorla)
[[ -n $BASE_VORLA ]] && tools+=(base)
tools+=(qbittorrent)
declare -A MAP PAINT CLICK RSS LOADS
load_now() { cut -d' ' -f1 /proc/loadavg; }
for run in $(seq 1 "$RUNS"); do
    for tool in "${tools[@]}"; do
        log "run $run of $RUNS: $tool (load $(load_now))"
        case $tool in
        vorla) figures=$(vorla_run "$VORLA" "$run") ;;
        base) figures=$(vorla_run "$BASE_VORLA" "base-$run") ;;
        qbittorrent) figures=$(qbittorrent_run) ;;
        esac
        read -r m p c r <<<"$figures"
        [[ -n "$r" ]] || die "$tool run failed"
        MAP[$tool]+="$m " PAINT[$tool]+="$p " CLICK[$tool]+="$c " RSS[$tool]+="$r " LOADS[$tool]+="$(load_now) "
        log "  $tool: mapped $m ms, first frame $p ms, takes a click $c ms, idle RSS $r KiB"
    done
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo "nproc $(nproc)${CPUS:+, pinned to cores $CPUS}"
echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "date $(date -u +%FT%TZ)"
echo "qbittorrent $(dpkg-query -W -f '${Version}' qbittorrent 2>/dev/null)"
echo "medians from the launch (ms): mapped, first frame on screen, takes a click; idle RSS (KiB)"
printf '%-12s %8s %8s %8s %12s   %s\n' program map_ms frame_ms click_ms idle_rss_kib "runs (frame_ms / click_ms; 1-min load)"
declare -A MED_P MED_C MED_R
for tool in "${tools[@]}"; do
    # shellcheck disable=SC2086
    MED_P[$tool]=$(median ${PAINT[$tool]}) MED_C[$tool]=$(median ${CLICK[$tool]}) MED_R[$tool]=$(median ${RSS[$tool]})
    # shellcheck disable=SC2086
    printf '%-12s %8s %8s %8s %12s   %s / %s; %s\n' "$tool" "$(median ${MAP[$tool]})" "${MED_P[$tool]}" \
        "${MED_C[$tool]}" "${MED_R[$tool]}" "${PAINT[$tool]% }" "${CLICK[$tool]% }" "${LOADS[$tool]% }"
done
for tool in "${tools[@]}"; do
    [[ $tool == qbittorrent ]] && continue
    awk -v n="$tool" -v p="${MED_P[$tool]}" -v qp="${MED_P[qbittorrent]}" -v c="${MED_C[$tool]}" \
        -v qc="${MED_C[qbittorrent]}" -v r="${MED_R[$tool]}" -v qr="${MED_R[qbittorrent]}" 'BEGIN {
        fp = p / qp; fc = c / qc; m = r / qr;
        printf "%s: first frame %.2f x qBittorrent (goal <= 1.00, %s), takes a click %.2f x (goal <= 1.00, %s), idle memory %.2f x (goal <= 1.10, %s)\n",
            n, fp, fp <= 1.0 ? "met" : "missed", fc, fc <= 1.0 ? "met" : "missed", m, m <= 1.1 ? "met" : "missed"
    }'
done
