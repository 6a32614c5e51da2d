#!/bin/bash
# One torrent seeded by a plain libtorrent session (Python binding, TCP only) on 127.0.0.1: Vorla
# against a plain libtorrent leecher on the same library, each timed from its launch until all
# pieces have passed. Two ways of meeting, each its own group:
#   bt    the seeder dials each leecher at the listen address the leecher prints, every 0.2 s
#         until connected (the transfer itself);
#   dial  each leecher is given the seeder's address and dials it, every 0.2 s until connected
#         (vorla-driver --peer); Vorla's session, unlike the plain peers, also speaks uTP and
#         tries it first.
# Environment: SIZE_MIB (default 1024), RUNS (default 3), MEETINGS (the groups, default "bt dial"),
# VORLA_DRIVER, BASE_DRIVER (another build timed in the same runs), KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}
MEETINGS=${MEETINGS:-bt dial}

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
SEEDER=$(sed -n 's/^listening: //p' "$BENCH_TMP/logs/seed.out" | head -n1)
log "seeder listening on $SEEDER; $RUNS runs per leecher"
LT_VERSION=$("$PY" -c 'import libtorrent; print(libtorrent.__version__)')

# leech GROUP TAG RUN CMD...: one leecher from its launch to its exit, checked; CMD saves into
# $BENCH_TMP/down-TAG. In group bt its listen address goes to the seeder.
leech() {
    local group=$1 tag=$2 run=$3 save=$BENCH_TMP/down-$2 address
    shift 3
    L_PREFIX=$BENCH_TMP/logs/$group-$tag-$run
    rm -rf "$save"
    mkdir -p "$save"
    timed_start "$L_PREFIX" "$@"
    if [[ "$group" == bt ]]; then
        address=$(wait_line "$L_PREFIX.out" '^listening: ' 30 | sed 's/^listening: //') ||
            die "$tag printed no listen address: $(tail -n3 "$L_PREFIX.err")"
        echo "$address" >&7
    fi
    timed_wait "$L_PREFIX" || die "$tag failed: $(tail -n3 "$L_PREFIX.err")"
    [[ "$(result_field "$L_PREFIX.out" state)" == completed ]] || die "$tag did not complete"
    check_same "$SOURCE" "$save/data.bin"
    rm -rf "$save"
}

# vorla_leech GROUP TAG TOOL RUN DRIVER
vorla_leech() {
    local group=$1 tag=$2 tool=$3 run=$4 driver=$5 peer=()
    [[ "$group" == dial ]] && peer=(--peer "$SEEDER")
    leech "$group" "$tag" "$run" "$driver" --timeout 600 "${peer[@]}" --torrent "$TORRENT" "$BENCH_TMP/down-$tag"
    driver_times "$L_PREFIX"
    record "$group" "$tool" "$run" "$V_FILE" "$BYTES" "$V_TASK" "main_s=$V_MAIN,queue_s=$V_QUEUE"
}

for group in $MEETINGS; do
    for run in $(seq 1 "$RUNS"); do
        vorla_leech "$group" vorla "vorla-driver --torrent" "$run" "$DRIVER"
        [[ -z "${BASE_DRIVER:-}" ]] || vorla_leech "$group" base "base-driver --torrent" "$run" "$BASE_DRIVER"

        peer=()
        [[ "$group" == dial ]] && peer=("$SEEDER")
        leech "$group" libtorrent "$run" "$PY" "$BENCH_DIR/bt_peer.py" leech "$TORRENT" "$BENCH_TMP/down-libtorrent" \
            "${peer[@]}"
        record "$group" "libtorrent $LT_VERSION leecher" "$run" \
            "$(since_launch "$(result_field "$L_PREFIX.out" file_at)")" "$BYTES"
    done
done

print_table "bt-local: $SIZE_MIB MiB torrent, one plain libtorrent seeder on 127.0.0.1 (TCP)"
echo "time_s for every leecher: from its launch until all pieces have passed (main_s: Vorla's main"
echo "reached, queue_s: its task handed to the engine); rss includes the downloaded file's pages that"
echo "libtorrent maps. Group bt: the seeder dials the leechers; dial: the leechers dial the seeder."
