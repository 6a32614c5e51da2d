#!/bin/bash
# One file served by a local nginx: Vorla (5 connections) against aria2 (5 connections) and curl.
# Environment: SIZE_MIB (default 1024), RUNS (default 3), VORLA_DRIVER, KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}
CONNECTIONS=${CONNECTIONS:-5}

need nginx nginx
need aria2c aria2
need curl curl
need "$GNU_TIME" time
need "$PY" python3
find_driver
bench_init http-local $((SIZE_MIB * 2 + 64))

mkdir -p "$BENCH_TMP/www" "$BENCH_TMP/down"
chmod 755 "$BENCH_TMP/www"
SOURCE=$BENCH_TMP/www/data.bin
make_random_file "$SOURCE" "$SIZE_MIB"
BYTES=$(stat -c %s "$SOURCE")

start_nginx nginx "$BENCH_TMP/www"
URL=http://127.0.0.1:$NGINX_PORT/data.bin
SAVE=$BENCH_TMP/down/data.bin
log "serving $URL ($SIZE_MIB MiB); $RUNS runs per tool"

for run in $(seq 1 "$RUNS"); do
    run_vorla local "$run" "$URL" "$SAVE" --connections "$CONNECTIONS"
    record local "vorla-driver -c$CONNECTIONS" "$run" "$V_FILE" "$BYTES" "$V_TASK"

    rm -f "$SAVE"
    timed "$BENCH_TMP/logs/aria2-$run" aria2c -q -x"$CONNECTIONS" -s"$CONNECTIONS" -k1M --file-allocation=trunc \
        --allow-overwrite=true --auto-file-renaming=false --check-certificate=false \
        -d "$BENCH_TMP/down" -o data.bin "$URL" || die "aria2c failed"
    check_same "$SOURCE" "$SAVE"
    record local "aria2c -x$CONNECTIONS" "$run" "$T_WALL" "$BYTES"

    rm -f "$SAVE"
    timed "$BENCH_TMP/logs/curl-$run" curl -sS --fail -o "$SAVE" "$URL" || die "curl failed"
    check_same "$SOURCE" "$SAVE"
    record local "curl" "$run" "$T_WALL" "$BYTES"
    rm -f "$SAVE"
done

print_table "http-local: $SIZE_MIB MiB from nginx on 127.0.0.1, data in $(dirname "$BENCH_TMP")"
