#!/bin/bash
# One file served by a local nginx over HTTP and over HTTPS, and one by Python's http.server
# (which ignores Range): Vorla (5 connections) against aria2 (5 connections) and curl on each.
# Every program is timed from its launch: the others to their exit, Vorla to its file and to its
# completed task. Over HTTPS, Vorla's rows note how many of its handshakes resumed a session.
# Environment: SIZE_MIB (default 1024), NORANGE_MIB (default 200), RUNS (default 3),
# CONNECTIONS (default 5), VORLA_DRIVER, BASE_DRIVER (another build timed in the same runs; it
# needs the driver's --ca-file when the HTTPS group runs without root), HTTP_GROUPS (default
# "local tls norange"), KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}
NORANGE_MIB=${NORANGE_MIB:-200}
CONNECTIONS=${CONNECTIONS:-5}

need nginx nginx
need aria2c aria2
need curl curl
need "$PY" python3
need openssl openssl
HTTP_GROUPS=${HTTP_GROUPS:-local tls norange}
find_driver
bench_init http-local $((SIZE_MIB * 2 + 64))

mkdir -p "$BENCH_TMP/www" "$BENCH_TMP/plain" "$BENCH_TMP/down" "$BENCH_TMP/logs"
chmod 755 "$BENCH_TMP/www" "$BENCH_TMP/plain"
SAVE=$BENCH_TMP/down/data.bin

# first_request LOG SEEN START_AWK: seconds from the last launch to the first request that the
# server logged after line SEEN of LOG; START_AWK prints a request's start (epoch seconds) from
# its line.
first_request() {
    local start
    start=$(tail -n +"$(($2 + 1))" "$1" | awk "$3" | sort -n | head -n1)
    [[ -n "$start" ]] && since_launch "$start" || echo nan
}

# resumed LOG SEEN: ",requests=N,resumed=R": of the requests logged after line SEEN of an
# HTTPS server's LOG, how many there were and how many resumed a TLS session (each request has
# a connection of its own); nothing for an HTTP server.
resumed() {
    [[ -n "$TLS" ]] || return 0
    tail -n +"$(($2 + 1))" "$1" | awk '{n++; if ($NF == "r") r++} END {printf ",requests=%d,resumed=%d", n, r}'
}

# one_group GROUP URL BYTES LOG START_AWK: Vorla (and the BASE_DRIVER build), aria2 and curl, in
# turn, RUNS times. Over HTTPS (TLS set), Vorla and curl check the server's certificate as
# TRUST_WRAP, VORLA_TRUST and CURL_TRUST say (aria2 checks none).
one_group() {
    local group=$1 url=$2 bytes=$3 request_log=$4 start_awk=$5 run seen
    local trust=() curl_trust=() RUN_WRAP=()
    if [[ -n "$TLS" ]]; then
        trust=("${VORLA_TRUST[@]}")
        curl_trust=("${CURL_TRUST[@]}")
        RUN_WRAP=("${TRUST_WRAP[@]}")
    fi
    for run in $(seq 1 "$RUNS"); do
        seen=$(wc -l <"$request_log")
        run_vorla "$group" "$run" "$url" "$SAVE" --connections "$CONNECTIONS" "${trust[@]}"
        record "$group" "vorla-driver -c$CONNECTIONS" "$run" "$V_FILE" "$bytes" "$V_TASK" \
            "main_s=$V_MAIN,queue_s=$V_QUEUE,first_req_s=$(first_request "$request_log" "$seen" "$start_awk")$(resumed "$request_log" "$seen")"

        if [[ -n "${BASE_DRIVER:-}" ]]; then
            seen=$(wc -l <"$request_log")
            RUN_DRIVER=$BASE_DRIVER RUN_TAG=base run_vorla "$group" "$run" "$url" "$SAVE" --connections "$CONNECTIONS" \
                "${trust[@]}"
            record "$group" "base-driver -c$CONNECTIONS" "$run" "$V_FILE" "$bytes" "$V_TASK" \
                "main_s=$V_MAIN,queue_s=$V_QUEUE,first_req_s=$(first_request "$request_log" "$seen" "$start_awk")$(resumed "$request_log" "$seen")"
        fi

        rm -f "$SAVE"
        seen=$(wc -l <"$request_log")
        timed "$BENCH_TMP/logs/$group-aria2-$run" aria2c -q -x"$CONNECTIONS" -s"$CONNECTIONS" -k1M \
            --file-allocation=trunc --allow-overwrite=true --auto-file-renaming=false \
            --check-certificate=false -d "$BENCH_TMP/down" -o data.bin "$url" || die "aria2c failed"
        check_same "$SOURCE" "$SAVE"
        record "$group" "aria2c -x$CONNECTIONS" "$run" "$T_WALL" "$bytes" "" \
            "first_req_s=$(first_request "$request_log" "$seen" "$start_awk")"

        rm -f "$SAVE"
        seen=$(wc -l <"$request_log")
        timed "$BENCH_TMP/logs/$group-curl-$run" "${RUN_WRAP[@]}" curl -sS --fail "${curl_trust[@]}" -o "$SAVE" "$url" \
            || die "curl failed"
        check_same "$SOURCE" "$SAVE"
        record "$group" "curl" "$run" "$T_WALL" "$bytes" "" \
            "first_req_s=$(first_request "$request_log" "$seen" "$start_awk")"
        rm -f "$SAVE"
    done
}

# bundle_opens TAG DRIVER URL: how many times one download by DRIVER opens the system's bundle
# (counted by strace, outside the timed runs).
bundle_opens() {
    local log=$BENCH_TMP/logs/tls-opens-$1
    rm -f "$SAVE"
    "${TRUST_WRAP[@]}" strace -f -qq --seccomp-bpf -e trace=openat -o "$log.strace" "$2" --timeout 600 \
        --connections "$CONNECTIONS" "${VORLA_TRUST[@]}" "$3" "$SAVE" >"$log.out" 2>"$log.err" \
        || die "$2 failed under strace: $(tail -n3 "$log.err")"
    check_same "$SOURCE" "$SAVE"
    rm -f "$SAVE"
    grep -c -F "\"$SYSTEM_BUNDLE\"" "$log.strace" || true
}

TLS=""
SOURCE=$BENCH_TMP/www/data.bin
make_random_file "$SOURCE" "$SIZE_MIB"
# nginx logs a request when it ends: $msec minus $request_time is its start.
if [[ " $HTTP_GROUPS " == *" local "* ]]; then
    start_nginx nginx "$BENCH_TMP/www"
    log "serving http://127.0.0.1:$NGINX_PORT/data.bin ($SIZE_MIB MiB); $RUNS runs per tool"
    one_group local "http://127.0.0.1:$NGINX_PORT/data.bin" "$(stat -c %s "$SOURCE")" "$NGINX_LOG" \
        '{printf "%.6f\n", $1 - $2}'
fi

if [[ " $HTTP_GROUPS " == *" tls "* ]]; then
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 \
        -addext subjectAltName=IP:127.0.0.1 -keyout "$BENCH_TMP/tls-key.pem" -out "$BENCH_TMP/tls-cert.pem" \
        2>"$BENCH_TMP/logs/openssl.err" || die "openssl could not make a certificate"
    chmod 644 "$BENCH_TMP/tls-key.pem"
    start_nginx nginx-tls "$BENCH_TMP/www" "" "$BENCH_TMP/tls-cert.pem" "$BENCH_TMP/tls-key.pem"
    log "serving https://127.0.0.1:$NGINX_PORT/data.bin ($SIZE_MIB MiB); $RUNS runs per tool"
    # The certificate is trusted as a real server's is, through the system's bundle: the bundle
    # with the certificate appended. With root, each program that checks it runs in a mount
    # namespace of its own where that copy stands at the bundle's path, so it reads the system's
    # authorities the way it does for any server; else the copy is given as --ca-file and
    # --cacert, so that each program still parses all of the system's authorities.
    SYSTEM_BUNDLE=$(curl-config --ca 2>/dev/null || true)
    [[ -f "$SYSTEM_BUNDLE" ]] || die "libcurl names no certificate bundle (curl-config --ca)"
    TRUST_BUNDLE=$BENCH_TMP/tls-bundle.pem
    cat "$SYSTEM_BUNDLE" "$BENCH_TMP/tls-cert.pem" >"$TRUST_BUNDLE"
    TRUST_WRAP=(unshare --mount -- sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$TRUST_BUNDLE"
        "$SYSTEM_BUNDLE")
    VORLA_TRUST=()
    CURL_TRUST=()
    TRUST_NOTE="the certificate added to the system's bundle in a mount namespace"
    if ! "${TRUST_WRAP[@]}" true 2>/dev/null; then
        log "no mount namespace (not root?): the bundle is given with --ca-file and --cacert"
        TRUST_WRAP=()
        VORLA_TRUST=(--ca-file "$TRUST_BUNDLE")
        CURL_TRUST=(--cacert "$TRUST_BUNDLE")
        TRUST_NOTE="the system's bundle and the certificate given as --ca-file and --cacert"
    fi
    TLS=1
    url="https://127.0.0.1:$NGINX_PORT/data.bin"
    one_group tls "$url" "$(stat -c %s "$SOURCE")" "$NGINX_LOG" '{printf "%.6f\n", $1 - $2}'
    if command -v strace >/dev/null 2>&1; then
        BUNDLE_OPENS="vorla-driver $(bundle_opens vorla "$DRIVER" "$url")"
        if [[ -n "${BASE_DRIVER:-}" ]]; then
            BUNDLE_OPENS+=", base-driver $(bundle_opens base "$BASE_DRIVER" "$url")"
        fi
    fi
    TLS=""
fi

if [[ " $HTTP_GROUPS " == *" norange "* ]]; then
    SOURCE=$BENCH_TMP/plain/data.bin
    make_random_file "$SOURCE" "$NORANGE_MIB"
    PLAIN_LOG=$BENCH_TMP/plain-requests.log
    : >"$PLAIN_LOG"
    "$PY" "$BENCH_DIR/plain_http_server.py" "$BENCH_TMP/plain" "$PLAIN_LOG" >"$BENCH_TMP/plain-port" \
        2>"$BENCH_TMP/logs/plain-server.err" &
    BENCH_PIDS+=($!)
    for _ in $(seq 1 100); do [[ -s "$BENCH_TMP/plain-port" ]] && break; sleep 0.05; done
    PLAIN_PORT=$(head -n1 "$BENCH_TMP/plain-port")
    wait_port "$PLAIN_PORT"
    log "serving http://127.0.0.1:$PLAIN_PORT/data.bin ($NORANGE_MIB MiB, Range ignored)"
    one_group norange "http://127.0.0.1:$PLAIN_PORT/data.bin" "$(stat -c %s "$SOURCE")" "$PLAIN_LOG" '{print $1}'
fi

print_table "http-local ($HTTP_GROUPS): $SIZE_MIB MiB from nginx over HTTP and HTTPS, $NORANGE_MIB MiB from Python's http.server (no Range), on 127.0.0.1, data in $(dirname "$BENCH_TMP")"
echo "Every figure from the program's launch: main_s, Vorla's main reached; queue_s, the task handed to"
echo "the engine; first_req_s, the first request's start in the server's log. Over HTTPS: requests, Vorla's requests"
echo "(a connection each); resumed, how many of them resumed a TLS session."
if [[ -n "${TRUST_NOTE:-}" ]]; then
    echo "HTTPS certificates checked against $TRUST_NOTE."
fi
if [[ -n "${BUNDLE_OPENS:-}" ]]; then
    echo "The system's bundle opened during one HTTPS download (strace, outside the timed runs): $BUNDLE_OPENS."
fi
