#!/bin/bash
# Torrent creation: vorla-torrentgen (the program's own generator) against mktorrent, on a 1 GiB
# random file and on a tree of 10,000 small files, at 4 MiB and 64 KiB pieces. Every run's info
# hash must equal mktorrent's. The cache is warm: the data lies in /dev/shm when it has room and
# is read once before the runs.
# Both hash on as many threads as there are processors online (vorla-torrentgen's count, which
# an affinity mask does not change). The generator is vorla-torrentgen of BUILD (default the
# checkout's build/) or VORLA_TORRENTGEN; the script builds nothing.
# Environment: RUNS (default 3), SIZE_MIB (default 1024), BUILD, VORLA_TORRENTGEN, KEEP_TMP, and
# BASE_TORRENTGEN: another build (an earlier one) timed in the same runs, for before/after figures.
source "$(dirname "$0")/lib.sh"

SIZE_MIB=${SIZE_MIB:-1024}

need mktorrent mktorrent
need_python_libtorrent

TORRENTGEN=$(bench_program VORLA_TORRENTGEN vorla-torrentgen) || exit 1
# vorla-torrentgen hashes on QThread::idealThreadCount() threads, the processors online, which
# does not follow an affinity mask (taskset); mktorrent gets the same count, not nproc's.
THREADS=$(getconf _NPROCESSORS_ONLN)
log "hashing threads: $THREADS for both (nproc: $(nproc))"

if [[ -n "${BASE_TORRENTGEN:-}" ]]; then
    [[ -x "$BASE_TORRENTGEN" ]] || die "BASE_TORRENTGEN=$BASE_TORRENTGEN is not executable"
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

# one_generator GROUP RUN PROGRAM LABEL SOURCE PIECE_BYTES MKTORRENT_HASH BYTES
one_generator() {
    local group=$1 run=$2 program=$3 label=$4 source=$5 piece=$6 mk_hash=$7 bytes=$8 out prefix v_hash
    out=$BENCH_TMP/out/$group-$label-$run.torrent
    prefix=$BENCH_TMP/logs/$group-$label-$run
    timed "$prefix" "$program" --piece-size "$piece" "$source" "$out" ||
        die "$label failed: $(tail -n3 "$prefix.err")"
    v_hash=$(result_field "$prefix.out" info_hash)
    [[ "$v_hash" == "$(info_hash_of "$out")" ]] || die "$label printed another info hash than its file has"
    [[ "$v_hash" == "$mk_hash" ]] || die "$group run $run: $label's info hash $v_hash differs from mktorrent's $mk_hash"
    record "$group" "$label" "$run" "$T_WALL" "$bytes" "-" "pieces=$(result_field "$prefix.out" pieces)"
    rm -f "$out"
}

# one_group GROUP SOURCE PIECE_BYTES
one_group() {
    local group=$1 source=$2 piece=$3 run prefix out mk_hash v_hash bytes
    bytes=$(du -sb --apparent-size "$source" | cut -f1)
    for run in $(seq 1 "$RUNS"); do
        out=$BENCH_TMP/out/$group-mk-$run.torrent
        prefix=$BENCH_TMP/logs/$group-mk-$run
        timed "$prefix" mktorrent -l "$(log2_of "$piece")" -d -t "$THREADS" -o "$out" "$source" ||
            die "mktorrent failed: $(tail -n3 "$prefix.err")"
        mk_hash=$(info_hash_of "$out")
        record "$group" "mktorrent -t $THREADS" "$run" "$T_WALL" "$bytes"
        rm -f "$out"

        one_generator "$group" "$run" "$TORRENTGEN" vorla-torrentgen "$source" "$piece" "$mk_hash" "$bytes"
        if [[ -n "${BASE_TORRENTGEN:-}" ]]; then
            one_generator "$group" "$run" "$BASE_TORRENTGEN" base-torrentgen "$source" "$piece" "$mk_hash" "$bytes"
        fi
    done
}

one_group "file-4MiB" "$FILE" 4194304
one_group "file-64KiB" "$FILE" 65536
one_group "tree-4MiB" "$TREE" 4194304
one_group "tree-64KiB" "$TREE" 65536

print_table "torrent-create: ${SIZE_MIB} MiB random file and 10,000-file tree, warm cache"
echo "time_s = wall_s for every tool; info hashes equal in every run. Goal: V/t time <= 1.00 in every group."
# Each group's median time of vorla-torrentgen (and of the base build) against mktorrent's.
printf '%s' "$RESULTS" | awk -F'\t' '{ n[$1, $2]++; t[$1, $2, n[$1, $2]] = $4 + 0; if (!($1 in seen)) { seen[$1] = 1; order[++groups] = $1 } }
function median(g, tool,    k, i, j, a, x) {
    k = n[g, tool]; for (i = 1; i <= k; i++) a[i] = t[g, tool, i]
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { x = a[i]; a[i] = a[j]; a[j] = x }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
}
END {
    for (i = 1; i <= groups; i++) {
        g = order[i]; mk = median(g, "mktorrent -t '"$THREADS"'")
        r = median(g, "vorla-torrentgen") / mk
        line = sprintf("%s: vorla-torrentgen at %.2f x mktorrent'"'"'s time (goal <= 1.00, %s)", g, r, (r <= 1.0 ? "met" : "missed"))
        if (n[g, "base-torrentgen"]) line = line sprintf("; base build %.2f x", median(g, "base-torrentgen") / mk)
        print line
    }
}'
