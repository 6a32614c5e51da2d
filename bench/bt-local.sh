#!/bin/bash
# One torrent seeded by a plain libtorrent session (Python binding, TCP only) on 127.0.0.1: Vorla
# against a plain libtorrent leecher on the same library. The seeder dials each leecher at the
# listen address the leecher prints, until connected.
# Environment: SIZE_MIB (default 1024), RUNS (default 3), VORLA_DRIVER, KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}

need "$GNU_TIME" time
need_python_libtorrent
find_driver
bench_init bt-local $((SIZE_MIB * 2 + 64))

mkdir -p "$BENCH_TMP/seed" "$BENCH_TMP/logs"
SOURCE=$BENCH_TMP/seed/data.bin
make_random_file "$SOURCE" "$SIZE_MIB"
BYTES=$(stat -c %s "$SOURCE")
TORRENT=$BENCH_TMP/data.torrent
log "hashing the torrent"
"$PY" "$BENCH_DIR/bt_peer.py" make "$SOURCE" "$TORRENT"

# The seeder reads the leechers' addresses from a FIFO this shell keeps open.
mkfifo "$BENCH_TMP/dial"
exec 7<>"$BENCH_TMP/dial"
"$PY" "$BENCH_DIR/bt_peer.py" seed "$TORRENT" "$BENCH_TMP/seed" <&7 >"$BENCH_TMP/logs/seed.out" \
    2>"$BENCH_TMP/logs/seed.err" &
BENCH_PIDS+=($!)
wait_line "$BENCH_TMP/logs/seed.out" '^ready' 300 >/dev/null || die "the seeder did not get ready"
log "seeder $(grep -m1 '^listening:' "$BENCH_TMP/logs/seed.out"); $RUNS runs per leecher"

# leech GROUP TOOL RUN SAVE_DIR CMD...: starts a leecher, hands its address to the seeder, waits.
leech() {
    local group=$1 tool=$2 run=$3 save=$4
    shift 4
    local prefix=$BENCH_TMP/logs/$tool-$run address
    rm -rf "$save"
    mkdir -p "$save"
    timed_start "$prefix" "$@"
    address=$(wait_line "$prefix.out" '^listening: ' 30 | sed 's/^listening: //') ||
        die "$tool printed no listen address: $(tail -n3 "$prefix.err")"
    echo "$address" >&7
    timed_wait "$prefix" || die "$tool failed: $(tail -n3 "$prefix.err")"
    [[ "$(result_field "$prefix.out" state)" == completed ]] || die "$tool did not complete"
    check_same "$SOURCE" "$save/data.bin"
    rm -rf "$save"
    L_FILE=$(result_field "$prefix.out" seconds_to_file)
    L_TASK=$(result_field "$prefix.out" seconds_to_task)
}

for run in $(seq 1 "$RUNS"); do
    leech bt vorla "$run" "$BENCH_TMP/down-vorla" "$DRIVER" --timeout 600 --torrent "$TORRENT" "$BENCH_TMP/down-vorla"
    record bt "vorla-driver --torrent" "$run" "$L_FILE" "$BYTES" "$L_TASK"

    leech bt libtorrent "$run" "$BENCH_TMP/down-lt" "$PY" "$BENCH_DIR/bt_peer.py" leech "$TORRENT" "$BENCH_TMP/down-lt"
    record bt "libtorrent $("$PY" -c 'import libtorrent; print(libtorrent.__version__)') leecher" "$run" "$L_FILE" "$BYTES"
done

print_table "bt-local: $SIZE_MIB MiB torrent, one plain libtorrent seeder on 127.0.0.1 (TCP)"
echo "time_s for both leechers: from the program's start until all pieces have passed; rss includes"
echo "the downloaded file's pages that libtorrent maps."
