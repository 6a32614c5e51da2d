#!/bin/bash
# Torrent creation: vorla-torrentgen (the program's own generator) against mktorrent, on a 1 GiB
# random file and on a tree of 10,000 small files, at 4 MiB and 64 KiB pieces. Every run's info
# hash must equal mktorrent's. The cache is warm: the data lies in /dev/shm when it has room and
# is read once before the runs.
# Environment: RUNS (default 3), SIZE_MIB (default 1024), VORLA_TORRENTGEN, KEEP_TMP.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}

need "$GNU_TIME" time
need mktorrent mktorrent
need_python_libtorrent

if [[ -n "${VORLA_TORRENTGEN:-}" ]]; then
    TORRENTGEN=$VORLA_TORRENTGEN
    [[ -x "$TORRENTGEN" ]] || die "VORLA_TORRENTGEN=$TORRENTGEN is not executable"
else
    TORRENTGEN=$REPO_DIR/build/bin/vorla-torrentgen
    if [[ ! -x "$TORRENTGEN" ]]; then
        log "building vorla-torrentgen into $REPO_DIR/build"
        cmake -S "$REPO_DIR" -B "$REPO_DIR/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
        cmake --build "$REPO_DIR/build" -j"$(nproc)" --target vorla-torrentgen >/dev/null
    fi
fi

bench_init torrent-create $((SIZE_MIB + 512))
mkdir -p "$BENCH_TMP/data" "$BENCH_TMP/logs" "$BENCH_TMP/out"

FILE=$BENCH_TMP/data/random.bin
make_random_file "$FILE" "$SIZE_MIB"
TREE=$BENCH_TMP/data/tree
log "writing a tree of 100 folders of 100 files (1 B to 32 KiB each)"
"$PY" - "$TREE" <<'PYEOF'
import os, random, sys
root = sys.argv[1]
rng = random.Random(2026)
for d in range(100):
    folder = os.path.join(root, f"folder-{d:03d}")
    os.makedirs(folder)
    for f in range(100):
        with open(os.path.join(folder, f"file-{f:03d}.dat"), "wb") as out:
            out.write(rng.randbytes(rng.randint(1, 32768)))
PYEOF
log "warming the cache"
cat "$FILE" >/dev/null
find "$TREE" -type f -exec cat {} + >/dev/null

info_hash_of() {
    "$PY" -c 'import sys, libtorrent as lt; print(str(lt.torrent_info(sys.argv[1]).info_hashes().v1))' "$1"
}

log2_of() {
    local n=0
    while (((1 << n) < $1)); do n=$((n + 1)); done
    echo "$n"
}

# one_group GROUP SOURCE PIECE_BYTES
one_group() {
    local group=$1 source=$2 piece=$3 run prefix out mk_hash v_hash bytes
    bytes=$(du -sb --apparent-size "$source" | cut -f1)
    for run in $(seq 1 "$RUNS"); do
        out=$BENCH_TMP/out/$group-mk-$run.torrent
        prefix=$BENCH_TMP/logs/$group-mk-$run
        timed "$prefix" mktorrent -l "$(log2_of "$piece")" -d -t "$(nproc)" -o "$out" "$source" ||
            die "mktorrent failed: $(tail -n3 "$prefix.err")"
        mk_hash=$(info_hash_of "$out")
        record "$group" "mktorrent -t $(nproc)" "$run" "$T_WALL" "$bytes"
        rm -f "$out"

        out=$BENCH_TMP/out/$group-vorla-$run.torrent
        prefix=$BENCH_TMP/logs/$group-vorla-$run
        timed "$prefix" "$TORRENTGEN" --piece-size "$piece" "$source" "$out" ||
            die "vorla-torrentgen failed: $(tail -n3 "$prefix.err")"
        v_hash=$(result_field "$prefix.out" info_hash)
        [[ "$v_hash" == "$(info_hash_of "$out")" ]] || die "vorla-torrentgen printed another info hash than its file has"
        [[ "$v_hash" == "$mk_hash" ]] || die "$group run $run: info hash $v_hash differs from mktorrent's $mk_hash"
        record "$group" "vorla-torrentgen" "$run" "$T_WALL" "$bytes" "-" "pieces=$(result_field "$prefix.out" pieces)"
        rm -f "$out"
    done
}

one_group "file-4MiB" "$FILE" 4194304
one_group "file-64KiB" "$FILE" 65536
one_group "tree-4MiB" "$TREE" 4194304
one_group "tree-64KiB" "$TREE" 65536

print_table "torrent-create: ${SIZE_MIB} MiB random file and 10,000-file tree, warm cache"
echo "time_s = wall_s for both tools; info hashes equal in every run. Goal: V/t time <= 1.00 in every group."
