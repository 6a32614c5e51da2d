#!/bin/bash
# One file served by a local nginx over HTTP and over HTTPS, and one by Python's http.server
# (which ignores Range): Vorla (5 connections) against aria2 (5 connections) and curl on each.
# Every program is timed from its launch: the others to their exit, Vorla to its file and to its
# completed task. Over HTTPS, Vorla's rows note how many of its handshakes resumed a session.
# Environment: SIZE_MIB (default 1024), NORANGE_MIB (default 200), RUNS (default 3),
# CONNECTIONS (default 5), VORLA_DRIVER, BASE_DRIVER (another build timed in the same runs; it
# needs the driver's --ca-file for the HTTPS group), HTTP_GROUPS (default "local tls norange"),
# KEEP_TMP.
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
    [[ -n "$CA_FILE" ]] || return 0
    tail -n +"$(($2 + 1))" "$1" | awk '{n++; if ($NF == "r") r++} END {printf ",requests=%d,resumed=%d", n, r}'
}

# one_group GROUP URL BYTES LOG START_AWK: Vorla (and the BASE_DRIVER build), aria2 and curl, in
# turn, RUNS times. CA_FILE: the HTTPS server's certificate, which Vorla and curl are told to
# trust (aria2 checks none).
one_group() {
    local group=$1 url=$2 bytes=$3 request_log=$4 start_awk=$5 run seen
    local trust=() curl_trust=()
    if [[ -n "$CA_FILE" ]]; then
        trust=(--ca-file "$CA_FILE")
        curl_trust=(--cacert "$CA_FILE")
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
        timed "$BENCH_TMP/logs/$group-curl-$run" curl -sS --fail "${curl_trust[@]}" -o "$SAVE" "$url" || die "curl failed"
        check_same "$SOURCE" "$SAVE"
        record "$group" "curl" "$run" "$T_WALL" "$bytes" "" \
            "first_req_s=$(first_request "$request_log" "$seen" "$start_awk")"
        rm -f "$SAVE"
    done
}

CA_FILE=""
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
    CA_FILE=$BENCH_TMP/tls-cert.pem
    one_group tls "https://127.0.0.1:$NGINX_PORT/data.bin" "$(stat -c %s "$SOURCE")" "$NGINX_LOG" \
        '{printf "%.6f\n", $1 - $2}'
    CA_FILE=""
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
