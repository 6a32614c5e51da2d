#!/bin/bash
# Idle processor time of the main program against Debian's qBittorrent, with no task and with
# COUNT paused torrents, the programs interleaved run by run. Each run starts the program under
# xvfb-run with a private HOME, waits for its main window, lets it settle SETTLE_S seconds and
# then counts the processor time (user + system, /proc/PID/stat) of the program and of its X
# server over IDLE_S seconds. Goal: Vorla's time <= qBittorrent's at every count.
# Both programs run pinned to CPUS (taskset) inside a network namespace with only loopback, with
# DHT, local discovery, PeX, UPnP and NAT-PMP off. qBittorrent gets a profile of its own in the
# temporary folder; its paused torrents (the same torrent files Vorla's records use, each with its
# own info hash and no data) are added once through its Web UI on 127.0.0.1, without
# authentication from the loopback address, before its measured runs.
# Environment: COUNTS (default "0 1000"), RUNS (default 3), IDLE_S (default 60), SETTLE_S (default
# 10), CPUS (default 6,7), VORLA, BASE_VORLA (a second build, measured in the same runs, for
# before/after figures), QBITTORRENT (default qbittorrent), KEEP_TMP. Never run as a test.
source "$(dirname "$0")/lib.sh"

COUNTS=${COUNTS:-0 1000}
RUNS=${RUNS:-3}
IDLE_S=${IDLE_S:-60}
SETTLE_S=${SETTLE_S:-10}
CPUS=${CPUS:-6,7}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
BASE_VORLA=${BASE_VORLA:-}
QBITTORRENT=${QBITTORRENT:-qbittorrent}
GENERATOR=$BUILD/bin/vorla-bench-paused-torrents
LOOPBACK=$REPO_DIR/scripts/loopback-only

need xvfb-run xvfb
need xwininfo x11-utils
need curl curl
need taskset util-linux
need "$QBITTORRENT" "$( [[ $QBITTORRENT == *nox* ]] && echo qbittorrent-nox || echo qbittorrent )"
[[ -x "$VORLA" && -x "$GENERATOR" ]] || die "build first: $VORLA and $GENERATOR"
[[ -z "$BASE_VORLA" || -x "$BASE_VORLA" ]] || die "BASE_VORLA=$BASE_VORLA is not executable"
bench_init idle-cpu 64

# run_idle HOME TITLE PROGRAM...: prints "program_ms xserver_ms" of processor time over IDLE_S.
# TITLE is what the main window's title begins with (empty: no window, wait SETTLE_S only).
run_idle() {
    local home=$1 title=$2
    shift 2
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        TMPDIR=$home/tmp taskset -c "$CPUS" "$LOOPBACK" xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
        title=$1 settle=$2 idle=$3; shift 3
        "$@" >/dev/null 2>&1 & pid=$!
        if [[ -n $title ]]; then
            until xwininfo -root -tree 2>/dev/null | grep -q "\"$title"; do
                kill -0 $pid 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
                sleep 0.05
            done
        fi
        sleep "$settle"
        # The server of this run: others may run on the machine at the same time.
        xserver=$(pgrep -f "^Xvfb $DISPLAY( |\$)" | head -n1)
        [[ -n $xserver ]] || { echo "no X server for display $DISPLAY" >&2; exit 1; }
        ticks() { awk "{print \$14 + \$15}" /proc/$1/stat; }
        p0=$(ticks $pid); x0=$(ticks $xserver)
        sleep "$idle"
        p1=$(ticks $pid); x1=$(ticks $xserver)
        kill -0 $pid 2>/dev/null || { echo "the program ended while idle" >&2; exit 1; }
        kill $pid; wait $pid 2>/dev/null
        hz=$(getconf CLK_TCK)
        echo $(( (p1 - p0) * 1000 / hz )) $(( (x1 - x0) * 1000 / hz ))
    ' bash "$title" "$SETTLE_S" "$IDLE_S" "$@" 2>&1 | grep -v '^loopback-only:' | tail -n1
}

fresh_home() {
    local home=$1
    rm -rf "$home"
    mkdir -p "$home/config" "$home/tmp" "$home/data" "$home/cache" "$home/files"
}

# The Vorla profile of COUNT paused torrents, kept for every run of that count.
vorla_profile() {
    local count=$1 home=$BENCH_TMP/vorla-$count
    [[ -d $home ]] && return 0
    fresh_home "$home"
    mkdir -p "$home/config/Vorla"
    printf '[General]\nLanguage=english\n\n[Config]\nGeneral\\AutoUpdateFlag=0\nGeneral\\ShowFloatingWindowFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' \
        >"$home/config/Vorla/vorla.conf"
    if (( count > 0 )); then
        HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp "$GENERATOR" "$count" "$home/files" \
            || die "generator failed"
    fi
}

vorla_run() {
    local program=$1 count=$2 home=$BENCH_TMP/vorla-$2
    vorla_profile "$count"
    # Each run starts from the same store: a run's exit writes its own.
    cp -a "$home" "$home.run"
    VORLA_LISTEN_ADDRESS=127.0.0.1:0 VORLA_SERVER_URL=http://127.0.0.1:9 run_idle "$home.run" "Vorla " "$program"
    rm -rf "$home.run"
}


# The qBittorrent profile of COUNT paused torrents: a first start with its Web UI on a free
# loopback port takes the torrent files, then shuts down; measured runs start with the Web UI off.
qbt_profile() {
    local count=$1 home=$BENCH_TMP/qbt-$count
    [[ -d $home ]] && return 0
    fresh_home "$home"
    local conf=$home/profile/qBittorrent/config/qBittorrent.conf
    mkdir -p "$(dirname "$conf")"
    qbt_loopback_conf 'Session\AddTorrentPaused=true
' 'Connection\ResolvePeerCountries=false
General\StartMinimized=false
General\ExitConfirm=false
' >"$conf"
    if (( count > 0 )); then
        local port torrents=$BENCH_TMP/vorla-$count/Vorla/.vorla/downloads
        vorla_profile "$count"
        [[ -d $torrents ]] || die "no torrent files in $torrents"
        port=$(free_port)
        printf 'WebUI\\Enabled=true\nWebUI\\Address=127.0.0.1\nWebUI\\Port=%s\nWebUI\\LocalHostAuth=false\nWebUI\\CSRFProtection=false\nWebUI\\HostHeaderValidation=false\n' \
            "$port" >>"$conf"
        log "adding $count paused torrents to qBittorrent"
        HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
            TMPDIR=$home/tmp "$LOOPBACK" xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
            port=$1 torrents=$2 files=$3; shift 3
            "$@" >/dev/null 2>&1 & pid=$!
            api=http://127.0.0.1:$port/api/v2
            for i in $(seq 1 600); do curl -sf "$api/app/version" >/dev/null && break; sleep 0.1; done
            batch=()
            add() {
                curl -sf "$api/torrents/add" -F paused=true -F "savepath=$files" "${batch[@]}" >/dev/null \
                    || { echo "adding torrents failed" >&2; exit 1; }
                batch=()
            }
            for f in "$torrents"/*.vrlbt; do
                batch+=(-F "torrents=@$f;type=application/x-bittorrent")
                (( ${#batch[@]} >= 100 )) && add
            done
            (( ${#batch[@]} > 0 )) && add
            # Wait until all are in, then end it through its own API so it saves its state.
            want=$(ls "$torrents"/*.vrlbt | wc -l)
            for i in $(seq 1 600); do
                have=$(curl -sf "$api/torrents/info" | grep -o "\"hash\"" | wc -l)
                (( have >= want )) && break
                sleep 0.2
            done
            curl -sf -X POST "$api/app/shutdown" >/dev/null
            wait $pid
        ' bash "$port" "$torrents" "$home/files" "$QBITTORRENT" --profile="$home/profile" 2>&1 \
            | grep -v '^loopback-only:' >&2
        local have
        have=$(find "$home/profile" -name '*.fastresume' | wc -l)
        (( have >= count )) || die "qBittorrent holds $have of $count torrents"
        sed -i '/^WebUI\\/d; s/^WebUI\\Enabled=.*/WebUI\\Enabled=false/' "$conf"
        grep -q '^WebUI\\Enabled' "$conf" || sed -i 's/^\[Preferences\]$/[Preferences]\nWebUI\\Enabled=false/' "$conf"
    fi
}

qbt_run() {
    local count=$1 home=$BENCH_TMP/qbt-$1
    qbt_profile "$count"
    cp -a "$home" "$home.run"
    local title=qBittorrent
    [[ $QBITTORRENT == *nox* ]] && title=""
    run_idle "$home.run" "$title" "$QBITTORRENT" --profile="$home.run/profile"
    rm -rf "$home.run"
}

declare -A FIG
load_now() { cut -d' ' -f1 /proc/loadavg; }
tools=(vorla)
[[ -n $BASE_VORLA ]] && tools+=(base)
tools+=(qbittorrent)
for count in $COUNTS; do
    for run in $(seq 1 "$RUNS"); do
        for tool in "${tools[@]}"; do
            log "count $count run $run: $tool (load $(load_now))"
            case $tool in
            vorla) figures=$(vorla_run "$VORLA" "$count") ;;
            base) figures=$(vorla_run "$BASE_VORLA" "$count") ;;
            qbittorrent) figures=$(qbt_run "$count") ;;
            esac
            [[ $figures =~ ^[0-9]+\ [0-9]+$ ]] || die "$tool run failed: $figures"
            FIG[$count,$tool]+="$figures $(load_now);"
            log "  $tool: program_ms xserver_ms load = $figures $(load_now)"
        done
    done
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo "nproc $(nproc), pinned to cores $CPUS"
echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
echo "date $(date -u +%FT%TZ)"
echo "qbittorrent $QBITTORRENT $(dpkg-query -W -f '${Version}' "$(basename "$QBITTORRENT")" 2>/dev/null)"
echo "processor ms over ${IDLE_S} s idle (program / X server), per run with the 1-minute load average; medians"
for count in $COUNTS; do
    for tool in "${tools[@]}"; do
        IFS=';' read -r -a runs <<<"${FIG[$count,$tool]}"
        progs=() xs=()
        for r in "${runs[@]}"; do
            read -r p x l <<<"$r"
            progs+=("$p") xs+=("$x")
        done
        printf '%-6s %-12s %8s %8s   %s\n' "$count" "$tool" "$(median "${progs[@]}")" "$(median "${xs[@]}")" \
            "${FIG[$count,$tool]}"
    done
    IFS=';' read -r -a vr <<<"${FIG[$count,vorla]}"
    IFS=';' read -r -a qr <<<"${FIG[$count,qbittorrent]}"
    vp=() qp=()
    for r in "${vr[@]}"; do vp+=("${r%% *}"); done
    for r in "${qr[@]}"; do qp+=("${r%% *}"); done
    awk -v n="$count" -v v="$(median "${vp[@]}")" -v q="$(median "${qp[@]}")" 'BEGIN {
        r = q > 0 ? v / q : 0;
        printf "%s tasks: Vorla %.2f x qBittorrent (goal <= 1.00, %s)\n", n, r, v <= q ? "met" : "missed"
    }'
done
