#!/bin/bash
# Cost of the task table as saved tasks grow, against the empty program (no saved task). The
# stores are written by vorla-bench-task-records: 10 HTTP downloads running from a throttled local
# nginx, the rest completed, half HTTP, half torrent-file tasks with their torrent copies. Each
# run starts a vorla under xvfb-run with its own HOME (network services off, listening on
# 127.0.0.1).
#
# 1. The launch, as a growth curve over CURVE (default "0 1000 2000 3000 5000 10000" saved tasks,
#    of which CURVE_RUNNING, default 0, are running downloads: the table alone, without the
#    downloads' own start and memory), RUNS runs per count, the programs (VORLA, and BASE_VORLA
#    when set) interleaved run by run:
#    from the launch, the first frame of the window on the screen and the moment it takes a
#    click (window_times.py), and the peak RSS SETTLE_S seconds later. Per count the medians,
#    their ratio to the empty program's and the cost per record between consecutive counts.
#    Goals at the largest count: the click within 1.5 x the empty program's time, at most 5 KB of
#    peak memory per saved task beyond it, and a cost per record from the middle to the largest
#    count within 1.2 x that of the counts below (a launch that grows linearly).
#    With QBITTORRENT set (a program, e.g. qbittorrent), each round also starts it once with an
#    empty profile, timed the same way, as the reference for the empty program's own start.
# 2. The downloads' end, for each of COUNTS (default "10 1000 10000"; "" skips it), VORLA only:
#    over a span that starts 6 s after the window takes a click and runs until TAIL_S seconds
#    after nginx has sent the downloads' last bytes, the CPU time per 3 s supervisor cycle and
#    the settings written, two ways: store_kib/min counts the rewrites of the store's file (each
#    one makes a new file, polled every 50 ms) times its size; io_kib/min is the process's written
#    bytes (wchar of /proc/PID/io) less the growth of the downloaded files, so it also holds the
#    X11 traffic. The empty program is measured over EMPTY_S seconds. Goal: at most 2 MiB of
#    settings written per minute at every count.
# Environment: CURVE, CURVE_RUNNING, COUNTS, RUNS (default 3), SETTLE_S (default 3), RATE (nginx limit_rate,
# default 200k), TAIL_S (default 20), EMPTY_S (default 60), CPUS (cores to pin every run to with
# taskset; default: not pinned), VORLA, BASE_VORLA, QBITTORRENT, KEEP_TMP. Never run as a test.
source "$(dirname "$0")/lib.sh"

CURVE=${CURVE-0 1000 2000 3000 5000 10000}
COUNTS=${COUNTS-10 1000 10000}
SETTLE_S=${SETTLE_S:-3}
RATE=${RATE:-200k}
TAIL_S=${TAIL_S:-20}
EMPTY_S=${EMPTY_S:-60}
CPUS=${CPUS:-}
BUILD=${BUILD:-$REPO_DIR/build}
VORLA=${VORLA:-$BUILD/bin/vorla}
BASE_VORLA=${BASE_VORLA:-}
QBITTORRENT=${QBITTORRENT:-}
GENERATOR=$BUILD/bin/vorla-bench-task-records
FIRST_TOUCH=$BUILD/bin/vorla-bench-first-touch
RUNNING=10
CURVE_RUNNING=${CURVE_RUNNING:-0}
FILE_BYTES=$((64 * 1024 * 1024))

need nginx nginx
need xvfb-run xvfb
need "$PY" python3
need_python_xlib
[[ -z "$CPUS" ]] || need taskset util-linux
[[ -x "$VORLA" && -x "$GENERATOR" ]] || die "build first: $VORLA and $GENERATOR"
[[ -z "$BASE_VORLA" || -x "$BASE_VORLA" ]] || die "BASE_VORLA=$BASE_VORLA is not executable"
[[ -z "$QBITTORRENT" ]] || need "$QBITTORRENT" qbittorrent
bench_init task-table 64

mkdir -p "$BENCH_TMP/www"
chmod 755 "$BENCH_TMP/www"
make_random_file "$BENCH_TMP/www/data.bin" $((FILE_BYTES / 1024 / 1024))
start_nginx server "$BENCH_TMP/www" "limit_rate $RATE;"
URL=http://127.0.0.1:$NGINX_PORT/data.bin
PIN=()
[[ -n "$CPUS" ]] && PIN=(taskset -c "$CPUS")
load_now() { cut -d' ' -f1 /proc/loadavg; }
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# profile COUNT RUNNING: a HOME with COUNT saved tasks, RUNNING of them running downloads,
# written once; each run works on a copy of it.
profile() {
    local count=$1 running=$2 home=$BENCH_TMP/profile-$1-$2
    [[ -d $home ]] && return 0
    (( count < running )) && running=$count
    mkdir -p "$home/config/Vorla" "$home/tmp" "$home/files"
    # The language a first start stores: without it the window's first step rewrites the store.
    printf '[General]\nLanguage=english\n\n[Config]\nGeneral\\AutoUpdateFlag=0\nGeneral\\ShowFloatingWindowFlag=0\nNetwork\\UPnPFlag=0\nNetwork\\NATPMPFlag=0\nNetwork\\LSDFlag=0\nNetwork\\DHTFlag=0\n' \
        >"$home/config/Vorla/vorla.conf"
    if (( count > 0 )); then
        # The running downloads' records hold their size, as after any start that reached the server.
        HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp \
            "$GENERATOR" "$count" "$running" "$URL" "$home/files" "$FILE_BYTES" || die "generator failed"
    fi
}

# fresh_copy COUNT RUNNING: prints the HOME of a new run.
fresh_copy() {
    local home=$BENCH_TMP/run
    rm -rf "$home"
    cp -a "$BENCH_TMP/profile-$1-$2" "$home"
    echo "$home"
}

# timed_window TITLE PROGRAM [ARGS...]: starts the program under xvfb-run (pinned when CPUS
# is set) with the caller's environment, times its window (window_times.py; TITLE is what the
# window's title begins with) and prints "frame_ms click_ms peak_rss_kib", the peak SETTLE_S
# seconds after the click.
timed_window() {
    "${PIN[@]}" xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
        py=$1 times=$2 settle=$3 title=$4; shift 4
        read -r pid mapped painted clicked < <("$py" "$times" "$title" -- "$@")
        [[ $clicked != - && -n $clicked ]] || { echo "no window answered: $mapped $painted $clicked" >&2; kill $pid 2>/dev/null; exit 1; }
        sleep "$settle"
        rss=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
        kill $pid
        while kill -0 $pid 2>/dev/null; do sleep 0.05; done
        echo $painted $clicked $rss
    ' bash "$PY" "$BENCH_DIR/window_times.py" "$SETTLE_S" "$@"
}

# launch_run PROGRAM COUNT: prints "frame_ms click_ms peak_rss_kib".
launch_run() {
    local program=$1 count=$2 home
    profile "$count" "$CURVE_RUNNING"
    home=$(fresh_copy "$count" "$CURVE_RUNNING")
    HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp VORLA_LISTEN_ADDRESS=127.0.0.1:0 \
        VORLA_SERVER_URL=http://127.0.0.1:9 timed_window "Vorla " "$program"
}

# qbittorrent_launch: qBittorrent with an empty loopback-only profile, timed as launch_run.
qbittorrent_launch() {
    local home=$BENCH_TMP/qbt-home
    rm -rf "$home"
    mkdir -p "$home/profile/qBittorrent/config" "$home/tmp"
    qbt_loopback_conf '' 'General\StartMinimized=false
' >"$home/profile/qBittorrent/config/qBittorrent.conf"
    HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp \
        timed_window "qBittorrent" "$QBITTORRENT" --profile="$home/profile"
}

# span_run COUNT: prints "click_ms cpu_ms_per_cycle peak_rss_kib store_kib_per_min
# io_kib_per_min span_s"; COUNT 0 is the empty program.
span_run() {
    local count=$1 home running=$RUNNING
    (( count < RUNNING )) && running=$count
    profile "$count" "$RUNNING"
    home=$(fresh_copy "$count" "$RUNNING")
    : >"$NGINX_LOG" # this count's requests only
    HOME=$home XDG_CONFIG_HOME=$home/config TMPDIR=$home/tmp VORLA_LISTEN_ADDRESS=127.0.0.1:0 \
        VORLA_SERVER_URL=http://127.0.0.1:9 "${PIN[@]}" xvfb-run -a -s "-screen 0 1440x900x24" bash -c '
        program=$1 py=$2 times=$3 conf=$4 files=$5 log=$6 want=$7 tail_s=$8 empty_s=$9
        read -r pid mapped painted clicked < <("$py" "$times" "Vorla " -- "$program")
        [[ $clicked != - && -n $clicked ]] || { echo "no window answered" >&2; kill $pid 2>/dev/null; exit 1; }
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
        kill $pid
        while kill -0 $pid 2>/dev/null; do sleep 0.05; done
        span_ms=$(( (to - from) / 1000000 ))
        echo $clicked $(( (t1 - t0) * 1000 / hz * 3000 / span_ms )) $rss \
            $(( $(cat "$files.store") * 60 / 1024 * 1000 / span_ms )) \
            $(( (w1 - w0 - (g1 - g0)) * 60 / 1024 * 1000 / span_ms )) $(( span_ms / 1000 ))
    ' bash "$VORLA" "$PY" "$BENCH_DIR/window_times.py" "$home/config/Vorla/vorla.conf" "$home/files" \
        "$NGINX_LOG" $((running * FILE_BYTES)) "$TAIL_S" "$EMPTY_S"
}

header() {
    echo "nproc $(nproc)${CPUS:+, pinned to cores $CPUS}"
    echo "cpu $(awk -F: '/model name/ {print $2; exit}' /proc/cpuinfo)"
    echo "date $(date -u +%FT%TZ)"
    echo "load average at the end: $(cut -d" " -f1-3 /proc/loadavg)"
    [[ -z $TOUCH_COST ]] || echo "$TOUCH_COST"
}

# What new memory costs here, once before the runs: the launch with many tasks touches tens of MB.
TOUCH_COST=""
[[ -x $FIRST_TOUCH ]] && TOUCH_COST=$("${PIN[@]}" "$FIRST_TOUCH" 2>&1 || true)

# ---- 1. The launch's growth curve.
if [[ -n "$CURVE" ]]; then
    tools=(vorla)
    [[ -n $BASE_VORLA ]] && tools+=(base)
    declare -A FRAME CLICK RSS LOADS
    QF="" QC="" QR="" QL=""
    for run in $(seq 1 "$RUNS"); do
        for count in $CURVE; do
            for tool in "${tools[@]}"; do
                program=$VORLA
                [[ $tool == base ]] && program=$BASE_VORLA
                log "run $run of $RUNS, $count saved tasks: $tool (load $(load_now))"
                read -r f c r < <(launch_run "$program" "$count") || true
                [[ -n "$r" ]] || die "$tool with $count saved tasks failed"
                FRAME[$tool,$count]+="$f " CLICK[$tool,$count]+="$c " RSS[$tool,$count]+="$r "
                LOADS[$tool,$count]+="$(load_now) "
                log "  first frame $f ms, takes a click $c ms, peak RSS $r KiB"
            done
        done
        if [[ -n $QBITTORRENT ]]; then
            log "run $run of $RUNS: qBittorrent, empty profile (load $(load_now))"
            read -r f c r < <(qbittorrent_launch) || true
            [[ -n "$r" ]] || die "qBittorrent failed"
            QF+="$f " QC+="$c " QR+="$r " QL+="$(load_now) "
            log "  first frame $f ms, takes a click $c ms, peak RSS $r KiB"
        fi
    done
    echo "== launch: medians of $RUNS runs, from the launch; peak RSS ${SETTLE_S} s after the click"
    header
    if [[ -n $QBITTORRENT ]]; then
        # shellcheck disable=SC2086
        qc=$(median $QC)
        # shellcheck disable=SC2086
        echo "-- qBittorrent ($QBITTORRENT $(dpkg-query -W -f '${Version}' qbittorrent 2>/dev/null)), empty profile, in the same rounds:" \
            "frame $(median $QF) ms, takes a click $qc ms, peak RSS $(median $QR) KiB; runs (click_ms; 1-min load) ${QC% }; ${QL% }"
    fi
    set -- $CURVE
    first=$1 last=${!#}
    for tool in "${tools[@]}"; do
        echo "-- $tool ($([[ $tool == base ]] && echo "$BASE_VORLA" || echo "$VORLA"))"
        printf '%-7s %9s %9s %7s %13s %11s  %s\n' tasks frame_ms click_ms x_empty peak_rss_kib KB/task "runs (click_ms; 1-min load)"
        declare -A MF=() MC=() MR=()
        for count in $CURVE; do
            # shellcheck disable=SC2086
            MF[$count]=$(median ${FRAME[$tool,$count]}) MC[$count]=$(median ${CLICK[$tool,$count]})
            # shellcheck disable=SC2086
            MR[$count]=$(median ${RSS[$tool,$count]})
        done
        for count in $CURVE; do
            awk -v n="$count" -v f="${MF[$count]}" -v c="${MC[$count]}" -v r="${MR[$count]}" -v c0="${MC[$first]}" \
                -v r0="${MR[$first]}" -v runs="${CLICK[$tool,$count]% }" -v loads="${LOADS[$tool,$count]% }" 'BEGIN {
                per = n > 0 ? sprintf("%.2f", (r - r0) * 1024 / 1000 / n) : "-";
                printf "%-7s %9s %9s %7.2f %13s %11s  %s; %s\n", n, f, c, c / c0, r, per, runs, loads
            }'
        done
        # The growth curve: the click's cost per record between consecutive counts.
        prev=""
        curve=""
        for count in $CURVE; do
            if [[ -n $prev ]]; then
                curve+=$(awk -v a="$prev" -v b="$count" -v ca="${MC[$prev]}" -v cb="${MC[$count]}" \
                    'BEGIN {printf "%d-%d: %.1f us  ", a, b, (cb - ca) * 1000 / (b - a)}')
            fi
            prev=$count
        done
        echo "click per record: $curve"
        [[ -n $QBITTORRENT ]] && awk -v t="$tool" -v c0="${MC[$first]}" -v c="${MC[$last]}" -v q="$qc" -v n="$last" 'BEGIN {
            printf "%s: takes a click at %.2f x qBittorrent'"'"'s (empty profile) with %d saved tasks, %.2f x with %d\n", t, c0 / q, '"$first"', c / q, n }'
        mid=$(( $# >= 3 ? $# - 1 : 1 ))
        awk -v t="$tool" -v n="$last" -v c="${MC[$last]}" -v c0="${MC[$first]}" -v r="${MR[$last]}" -v r0="${MR[$first]}" \
            -v n0="$first" -v m="${!mid}" -v cm="${MC[${!mid}]}" 'BEGIN {
            ratio = c / c0; per = (r - r0) * 1024 / 1000 / (n - n0);
            low = m > n0 && cm > c0 ? (cm - c0) / (m - n0) : 0; high = (c - cm) / (n - m);
            # Without growth below the middle count there is nothing to compare with: no verdict.
            growth = low > 0 ? sprintf("%.2f", high / low) : "-";
            printf "%s, %d tasks: takes a click at %.2f x the empty program'"'"'s (goal <= 1.50, %s); %.2f KB per saved task (goal <= 5.00, %s); cost per record %d-%d at %s x that below %d (goal <= 1.20, %s)\n",
                t, n, ratio, ratio <= 1.5 ? "met" : "missed", per, per <= 5 ? "met" : "missed", m, n, growth, m,
                (low > 0 ? (high / low <= 1.2 ? "met" : "missed") : "not judged: no growth below")
        }'
    done
fi

# ---- 2. The downloads' end.
if [[ -n "$COUNTS" ]]; then
    declare -A SCLICK CPU SRSS STORE IO SPAN
    for count in 0 $COUNTS; do
        if (( count == 0 )); then log "span: the empty program"; else log "span: $count saved tasks"; fi
        read -r SCLICK[$count] CPU[$count] SRSS[$count] STORE[$count] IO[$count] SPAN[$count] < <(span_run "$count")
        [[ -n "${SPAN[$count]}" ]] || die "the span with $count saved tasks failed"
    done
    echo "== the downloads' end (10 running downloads at $RATE), $VORLA"
    header
    echo "(+N): beyond the empty program (0 tasks); span_s: the measured span"
    printf '%-8s %16s %14s %18s %8s %14s %12s\n' tasks click_ms cpu_ms/cycle peak_rss_kib span_s store_kib/min io_kib/min
    for count in 0 $COUNTS; do
        printf '%-8s %16s %14s %18s %8s %14s %12s\n' "$count" \
            "${SCLICK[$count]} (+$(( SCLICK[$count] - SCLICK[0] )))" \
            "${CPU[$count]} (+$(( CPU[$count] - CPU[0] )))" \
            "${SRSS[$count]} (+$(( SRSS[$count] - SRSS[0] )))" "${SPAN[$count]}" "${STORE[$count]}" "${IO[$count]}"
    done
    for count in 0 $COUNTS; do
        awk -v n="$count" -v s="${STORE[$count]}" 'BEGIN {
            printf "%d tasks: %.2f MiB of settings written per minute (goal <= 2.00, %s)\n", n, s / 1024,
                   s <= 2048 ? "met" : "missed"
        }'
    done
fi
