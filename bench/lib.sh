# Shared helpers of the benchmark scripts; sourced, not run.
# shellcheck shell=bash

set -euo pipefail

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_DIR=$(cd "$BENCH_DIR/.." && pwd)
PY=/usr/bin/python3          # the Debian interpreter, which has the libtorrent binding
RUNS=${RUNS:-3}

BENCH_PIDS=()
BENCH_TMP=""

log() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }
die() { log "error: $*"; exit 1; }

bench_cleanup() {
    local pid
    for pid in "${BENCH_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${BENCH_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n "$BENCH_TMP" && -d "$BENCH_TMP" && -z "${KEEP_TMP:-}" ]]; then
        rm -rf "$BENCH_TMP"
    fi
}

# bench_init NAME [NEED_MIB] [BASE]: temporary folder (in BASE when given, else in /dev/shm when
# it has room for NEED_MIB), clean-up trap.
bench_init() {
    local name=$1 need_mib=${2:-0}
    local base=/dev/shm
    local free_mib
    free_mib=$(df -Pm /dev/shm 2>/dev/null | awk 'NR==2 {print $4}')
    if [[ -n "${3:-}" ]]; then
        base=$3
    elif [[ -z "$free_mib" || "$free_mib" -lt "$need_mib" ]]; then
        base=${TMPDIR:-/tmp}
        log "/dev/shm has ${free_mib:-no} MiB free, $need_mib needed: working in $base"
    fi
    BENCH_TMP=$(mktemp -d "$base/vorla-bench-$name.XXXXXX")
    chmod 755 "$BENCH_TMP"
    trap bench_cleanup EXIT
    trap 'log "interrupted (SIGINT)"; exit 130' INT
    trap 'log "terminated (SIGTERM)"; exit 143' TERM
    # The driver's own temporary settings folder goes here too.
    export TMPDIR=$BENCH_TMP
}

# need CMD PACKAGE: installs PACKAGE from Debian when CMD is missing.
need() {
    local cmd=$1 pkg=$2
    if [[ -x "$cmd" ]] || command -v "$cmd" >/dev/null 2>&1; then
        return 0
    fi
    log "installing $pkg"
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y -q "$pkg" >/dev/null 2>&1; then
        apt-get update -q >/dev/null 2>&1
        apt-get install -y -q "$pkg" >/dev/null
    fi
}

need_python_libtorrent() {
    if ! "$PY" -c 'import libtorrent' 2>/dev/null; then
        need /nonexistent/python3-libtorrent python3-libtorrent
    fi
}

# need_python_xlib: the X11 binding window_times.py reads the screen and clicks with.
need_python_xlib() {
    if ! "$PY" -c 'import Xlib.ext.xtest' 2>/dev/null; then
        need /nonexistent/python3-xlib python3-xlib
    fi
}

# bench_program ENV_NAME PROGRAM: prints the program named by $ENV_NAME, else BUILD's
# bin/PROGRAM (BUILD: the checkout's build/ unless set), and says on stderr which one it runs.
# It ends the script when that program is missing: the scripts build nothing themselves, since a
# build would change whichever build folder the checkout has. Use as
#   TOOL=$(bench_program ENV_NAME PROGRAM) || exit 1
bench_program() {
    local env=$1 name=$2 path
    if [[ -n "${!env:-}" ]]; then
        path=${!env}
        [[ -x "$path" ]] || die "$env=$path is not executable"
    else
        path=${BUILD:-$REPO_DIR/build}/bin/$name
        [[ -x "$path" ]] || die "$path is missing: build it (scripts/build $name) or name a build's with $env"
    fi
    log "$name: $path"
    echo "$path"
}

# find_driver: sets DRIVER to $VORLA_DRIVER or the build's vorla-driver (bench_program).
# BASE_DRIVER, when set, names another build (an earlier one) that the scripts time in the same
# runs, for before/after figures.
find_driver() {
    if [[ -n "${BASE_DRIVER:-}" && ! -x "$BASE_DRIVER" ]]; then
        die "BASE_DRIVER=$BASE_DRIVER is not executable"
    fi
    DRIVER=$(bench_program VORLA_DRIVER vorla-driver) || exit 1
}

# qBittorrent's profile settings for the network rule: no DHT, local discovery, PeX or UPnP,
# bound to loopback. $1: more [BitTorrent] lines, $2: more [Preferences] lines (each ending in
# a newline). [Preferences] comes last, so a caller may append to it.
qbt_loopback_conf() {
    printf '[LegalNotice]\nAccepted=true\n\n[BitTorrent]\nSession\\DHTEnabled=false\nSession\\LSDEnabled=false\nSession\\PeXEnabled=false\nSession\\Interface=lo\nSession\\InterfaceName=lo\nSession\\Port=0\n%s\n[Preferences]\nConnection\\UPnP=false\n%s' "${1:-}" "${2:-}"
}

free_port() {
    "$PY" - <<'EOF'
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])
EOF
}

wait_port() {
    local port=$1 i
    for i in $(seq 1 100); do
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            return 0
        fi
        sleep 0.05
    done
    die "nothing listens on 127.0.0.1:$port"
}

# make_random_file PATH MIB
make_random_file() {
    local path=$1 mib=$2
    log "writing $mib MiB of random data to $path"
    head -c "$((mib * 1024 * 1024))" /dev/urandom >"$path"
    chmod 644 "$path"
}

# start_nginx NAME ROOT EXTRA_LOCATION_DIRECTIVES [CERT KEY]: sets NGINX_PORT and NGINX_LOG.
# Each server has its own prefix, configuration, pid file and logs under $BENCH_TMP/NAME. With
# a certificate and key (PEM) it serves HTTPS, keeps TLS sessions for clients to resume, and
# ends each log line with "r" for a resumed handshake or "." for a full one.
start_nginx() {
    local name=$1 root=$2 extra=${3:-} cert=${4:-} key=${5:-}
    local dir=$BENCH_TMP/$name tls="" resumed=""
    if [[ -n "$cert" ]]; then
        tls="ssl_certificate $cert; ssl_certificate_key $key; ssl_session_cache shared:$name:1m;"
        resumed=' $ssl_session_reused'
    fi
    mkdir -p "$dir/logs" "$dir/temp"
    NGINX_PORT=$(free_port)
    NGINX_LOG=$dir/logs/access.log
    local user=""
    [[ $(id -u) -eq 0 ]] && user="user nobody nogroup;"
    cat >"$dir/nginx.conf" <<EOF
$user
worker_processes 2;
daemon off;
pid $dir/nginx.pid;
error_log $dir/logs/error.log warn;
events { worker_connections 256; }
http {
    access_log off;
    log_format bench '\$msec \$request_time \$status \$body_bytes_sent "\$http_range" "\$http_user_agent"$resumed';
    client_body_temp_path $dir/temp/body;
    proxy_temp_path $dir/temp/proxy;
    fastcgi_temp_path $dir/temp/fastcgi;
    uwsgi_temp_path $dir/temp/uwsgi;
    scgi_temp_path $dir/temp/scgi;
    sendfile on;
    tcp_nopush on;
    keepalive_timeout 30;
    types { }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:$NGINX_PORT${cert:+ ssl};
        $tls
        root $root;
        access_log $NGINX_LOG bench;
        location / { $extra }
    }
}
EOF
    nginx -p "$dir" -c "$dir/nginx.conf" -e "$dir/logs/error.log" >"$dir/logs/stdout" 2>&1 &
    BENCH_PIDS+=($!)
    wait_port "$NGINX_PORT"
}

# A sample is one line of $RESULTS:
#   group tool run figure_s wall_s cpu_s rss_kib bytes task_s extra
RESULTS=""

# timed OUT_PREFIX CMD...: runs CMD under launch.py; OUT_PREFIX.{out,err,time}; sets T_LAUNCH
# (epoch seconds, just before the process was created), T_WALL (launch to exit), T_CPU, T_RSS.
timed() {
    local prefix=$1
    shift
    timed_start "$prefix" "$@"
    timed_wait "$prefix"
}

# timed_start OUT_PREFIX CMD...: the same in the background; sets T_PID.
timed_start() {
    local prefix=$1
    shift
    : >"$prefix.out"
    "$PY" "$BENCH_DIR/launch.py" "$prefix.time" "$@" >"$prefix.out" 2>"$prefix.err" &
    T_PID=$!
}

# timed_wait OUT_PREFIX: waits for the command of timed_start; its exit status.
timed_wait() {
    local prefix=$1 rc=0
    wait "$T_PID" || rc=$?
    T_LAUNCH=$(time_field "$prefix" launch)
    T_WALL=$(time_field "$prefix" wall_s)
    T_CPU=$(awk -v u="$(time_field "$prefix" user_s)" -v s="$(time_field "$prefix" sys_s)" 'BEGIN {printf "%.2f", u + s}')
    T_RSS=$(time_field "$prefix" rss_kib)
    return $rc
}

# time_field OUT_PREFIX NAME: a field of the launcher's line.
time_field() {
    tr ' ' '\n' <"$1.time" 2>/dev/null | sed -n "s/^$2=//p"
}

# since_launch EPOCH: seconds from the last launch (T_LAUNCH) to EPOCH.
since_launch() {
    awk -v e="$1" -v l="$T_LAUNCH" 'BEGIN {printf "%.3f", e - l}'
}

# wait_line FILE PATTERN SECONDS: prints the first line of FILE matching PATTERN.
wait_line() {
    local file=$1 pattern=$2 limit=$3 i
    for i in $(seq 1 $((limit * 20))); do
        if grep -m1 -E "$pattern" "$file" 2>/dev/null; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# record GROUP TOOL RUN FIGURE BYTES [TASK] [EXTRA]
record() {
    local line
    line=$(printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s' "$1" "$2" "$3" "$4" "$T_WALL" "$T_CPU" "$T_RSS" \
        "$5" "${6:--}" "${7:--}")
    RESULTS+="$line"$'\n'
    log "$2 run $3: time ${4}s wall ${T_WALL}s cpu ${T_CPU}s rss ${T_RSS}KiB ${6:+task ${6}s }${7:-}"
}

# result_field FILE NAME: a key=value field of the driver's result line.
result_field() {
    grep '^result:' "$1" | tail -n1 | tr ' ' '\n' | sed -n "s/^$2=//p"
}

# check_same A B: the download must equal the source.
check_same() {
    cmp -s "$1" "$2" || die "$2 differs from $1"
}

# driver_times PREFIX: the driver's marks, counted from its launch like every other program:
# V_FILE (the file whole), V_TASK (the task recorded as done), V_QUEUE (the task handed to the
# engine) and V_MAIN (the program's main reached: loading the libraries and starting up). The
# driver counts its seconds_to_* from main and prints the wall-clock moment of the hand-over
# ("queued:"), which places main on the launcher's clock.
driver_times() {
    local out=$1.out queued main
    queued=$(sed -n 's/^queued: //p' "$out" | head -n1)
    main=$(awk -v q="$queued" -v t="$(result_field "$out" seconds_to_queue)" 'BEGIN {printf "%.6f", q - t}')
    V_MAIN=$(since_launch "$main")
    V_QUEUE=$(since_launch "$queued")
    V_FILE=$(awk -v m="$V_MAIN" -v t="$(result_field "$out" seconds_to_file)" 'BEGIN {printf "%.3f", m + t}')
    V_TASK=$(awk -v m="$V_MAIN" -v t="$(result_field "$out" seconds_to_task)" 'BEGIN {printf "%.3f", m + t}')
}

# run_vorla GROUP RUN URL SAVE_PATH DRIVER_ARGS...: one driver download, checked; sets V_FILE,
# V_TASK, V_QUEUE, V_MAIN and V_PREFIX (its logs). RUN_DRIVER names another program than DRIVER,
# RUN_TAG another name for its logs than "vorla"; the array RUN_WRAP, a command that runs the
# driver (for example in a namespace of its own).
RUN_WRAP=()
run_vorla() {
    local group=$1 run=$2 url=$3 save=$4
    shift 4
    local driver=${RUN_DRIVER:-$DRIVER}
    local prefix=$BENCH_TMP/logs/$group-${RUN_TAG:-vorla}-$run
    V_PREFIX=$prefix
    mkdir -p "$BENCH_TMP/logs"
    rm -f "$save"
    timed "$prefix" "${RUN_WRAP[@]}" "$driver" --timeout 600 "$@" "$url" "$save" \
        || die "$driver failed: $(tail -n3 "$prefix.err")"
    local state
    state=$(result_field "$prefix.out" state)
    [[ "$state" == completed ]] || die "$driver ended with state=$state"
    driver_times "$prefix"
    check_same "$SOURCE" "$save"
    rm -f "$save"
}

print_table() {
    local title=$1
    echo
    echo "== $title"
    echo "nproc: $(nproc)   cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')   date: $(date -u +%Y-%m-%dT%H:%MZ)"
    echo "load average at the end: $(cut -d" " -f1-3 /proc/loadavg)"
    printf '%s' "$RESULTS" | "$PY" "$BENCH_DIR/table.py"
}

# tail_notes FIGURE_S LAUNCH_EPOCH STREAMS LOG...: from nginx access logs (bench format):
#   tail_s      end of the first of the STREAMS earliest requests to the end of the last request
#   tail_pct    tail_s as a share of FIGURE_S
#   drain_s     from the last moment STREAMS requests were open together to the end of the last
#   ramp_s      start of the first request to the first moment STREAMS requests were open
#   first_req_s launch to the start of the first request
#   end_lag_s   end of the last request to launch + FIGURE_S
#   reqs        number of requests
tail_notes() {
    local figure=$1 launch=$2 streams=$3
    shift 3
    cat "$@" | "$PY" -c '
import sys
figure, launch, streams = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
reqs = []
for line in sys.stdin:
    f = line.split()
    if len(f) < 4:
        continue
    end, took = float(f[0]), float(f[1])
    reqs.append((end - took, end))
if not reqs:
    print("reqs=0")
    sys.exit()
reqs.sort()
last_end = max(e for _, e in reqs)
tail = last_end - min(e for _, e in reqs[:streams])
# Sweep the opens and closes (closes first at equal times) for the last moment at full width.
events = sorted([(s, 1) for s, _ in reqs] + [(e, -1) for _, e in reqs], key=lambda x: (x[0], x[1]))
open_now, full_until, full_from = 0, None, None
for t, d in events:
    if d < 0 and open_now >= streams:
        full_until = t
    open_now += d
    if full_from is None and open_now >= streams:
        full_from = t
ramp = full_from - reqs[0][0] if full_from is not None else float("nan")
drain = last_end - full_until if full_until is not None else float("nan")
print(f"tail_s={tail:.3f},tail_pct={100 * tail / figure:.1f},drain_s={drain:.3f},ramp_s={ramp:.3f},"
      f"first_req_s={reqs[0][0] - launch:.3f},end_lag_s={launch + figure - last_end:.3f},reqs={len(reqs)}")
' "$figure" "$launch" "$streams"
}
