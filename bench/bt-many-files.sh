#!/bin/bash
# A torrent of FILES files of 1 B to 32 KiB (random sizes and bytes) from one local seeder (a
# plain libtorrent session, TCP only, on 127.0.0.1), fetched by vorla-driver, which ends as soon
# as its task completes: RUNS runs one after the other, then COPIES drivers side by side while
# stress-ng loads every core and the disk. After every run each file is compared with the
# seeder's, and a restart of the driver on the same settings and folder, with no peer to fetch
# from, must complete (nothing left to fetch) with every file still the same. The data lies on
# disk (DISK_TMP, default /var/tmp), not in /dev/shm, so writes lag as a disk's do.
# Environment: FILES (default 10000), RUNS (default 10), COPIES (default 4), STRESS (stress-ng
# arguments, default "--cpu 0 --hdd 2"), DISK_TMP, VORLA_DRIVER, KEEP_TMP. Exit status 1 when
# any run left a file missing or different. Never run as a test.
source "$(dirname "$0")/lib.sh"

FILES=${FILES:-10000}
RUNS=${RUNS:-10}
COPIES=${COPIES:-4}
STRESS=${STRESS:---cpu 0 --hdd 2}

need_python_libtorrent
need stress-ng stress-ng
find_driver
bench_init bt-many-files 0 "${DISK_TMP:-/var/tmp}"

mkdir -p "$BENCH_TMP/seed/many" "$BENCH_TMP/logs"
log "writing $FILES files"
"$PY" - "$BENCH_TMP/seed/many" "$FILES" <<'EOF'
import os, random, sys
root, count = sys.argv[1], int(sys.argv[2])
rng = random.Random(20261216)
for i in range(count):
    folder = os.path.join(root, "d%03d" % (i // 500))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "f%05d.bin" % i), "wb") as out:
        out.write(rng.randbytes(rng.randint(1, 32768)))
EOF
TORRENT=$BENCH_TMP/many.torrent
log "hashing the torrent"
"$PY" "$BENCH_DIR/bt_peer.py" make "$BENCH_TMP/seed/many" "$TORRENT"

# The seeder is only dialled: the drivers are given its address.
mkfifo "$BENCH_TMP/dial"
exec 7<>"$BENCH_TMP/dial"
"$PY" "$BENCH_DIR/bt_peer.py" seed "$TORRENT" "$BENCH_TMP/seed" <&7 >"$BENCH_TMP/logs/seed.out" \
    2>"$BENCH_TMP/logs/seed.err" &
BENCH_PIDS+=($!)
wait_line "$BENCH_TMP/logs/seed.out" '^ready' 600 >/dev/null || die "the seeder did not get ready"
SEEDER=$(sed -n 's/^listening: //p' "$BENCH_TMP/logs/seed.out" | head -n1)
log "seeder listening on $SEEDER"


# one_run TAG: a download that ends at completion, its files compared, then the restart.
one_run() {
    local tag=$1 save=$BENCH_TMP/down-$1 conf=$BENCH_TMP/conf-$1 prefix=$BENCH_TMP/logs/$1
    local start end state differ restart_state restart_differ
    rm -rf "$save" "$conf"
    mkdir -p "$save"
    start=$(date +%s.%N)
    "$DRIVER" --torrent "$TORRENT" "$save" --peer "$SEEDER" --config-dir "$conf" --timeout 1200 \
        >"$prefix.out" 2>"$prefix.err" || true
    end=$(date +%s.%N)
    state=$(result_field "$prefix.out" state)
    differ=$(diff -rq "$BENCH_TMP/seed/many" "$save/many" 2>&1 | wc -l)
    "$DRIVER" --torrent "$TORRENT" "$save" --config-dir "$conf" --timeout 300 \
        >"$prefix-restart.out" 2>"$prefix-restart.err" || true
    restart_state=$(result_field "$prefix-restart.out" state)
    restart_differ=$(diff -rq "$BENCH_TMP/seed/many" "$save/many" 2>&1 | wc -l)
    printf '%-12s %8.1f %-10s %8s %-10s %8s\n' "$tag" "$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')" "${state:-none}" "$differ" \
        "${restart_state:-none}" "$restart_differ" >>"$BENCH_TMP/rows"
    log "$tag: $state, $differ files missing or different; restart: $restart_state, $restart_differ"
    rm -rf "$save" "$conf"
}

: >"$BENCH_TMP/rows"
for run in $(seq 1 "$RUNS"); do
    one_run "alone-$run"
done

log "stress-ng $STRESS, $COPIES drivers side by side"
# shellcheck disable=SC2086
stress-ng $STRESS --temp-path "$BENCH_TMP" >"$BENCH_TMP/logs/stress.out" 2>&1 &
STRESS_PID=$!
BENCH_PIDS+=($STRESS_PID)
sleep 5
LOAD_BEFORE=$(cut -d' ' -f1 /proc/loadavg)
pids=()
for copy in $(seq 1 "$COPIES"); do
    one_run "loaded-$copy" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || true
done
LOAD_AFTER=$(cut -d' ' -f1 /proc/loadavg)
kill "$STRESS_PID" 2>/dev/null || true
wait "$STRESS_PID" 2>/dev/null || true
FAILED=$(awk '$3 != "completed" || $4 != 0 || $5 != "completed" || $6 != 0' "$BENCH_TMP/rows" | wc -l)

echo "nproc: $(nproc)   cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')   date: $(date -u +%Y-%m-%dT%H:%MZ)"
echo "files: $FILES   load average beside the side-by-side runs: $LOAD_BEFORE at their start, $LOAD_AFTER at their end"
printf '%-12s %8s %-10s %8s %-10s %8s\n' run seconds state differ restart differ
cat "$BENCH_TMP/rows"
echo "runs with a file missing or different, or a restart that did not complete: $FAILED"
[[ $FAILED == 0 ]]
