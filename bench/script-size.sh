#!/bin/bash
# How late the window's timers come while a site script just under the 8 MiB cap is loaded and
# run through the program's side of the runner, beside a 4 KiB script, while a small script's
# answer of just under 8 MiB (the most a message may hold) comes back, and while a small script's
# error text of 8 MiB or 3.9 MiB, or its address of 7 MiB, becomes what the page's message box
# shows.
# Environment: RUNS (calls per script, default 5), VORLA_BENCH_SCRIPT_SIZE (the program).
source "$(dirname "$0")/lib.sh"

RUNS=${RUNS:-5}
PROGRAM=${VORLA_BENCH_SCRIPT_SIZE:-$REPO_DIR/build/bin/vorla-bench-script-size}
if [[ ! -x "$PROGRAM" ]]; then
    log "building vorla-bench-script-size into $REPO_DIR/build"
    cmake -S "$REPO_DIR" -B "$REPO_DIR/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$REPO_DIR/build" -j"$(nproc)" --target vorla-bench-script-size >/dev/null
fi

echo "nproc: $(nproc)   cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')   date: $(date -u +%Y-%m-%dT%H:%MZ)"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
QT_QPA_PLATFORM=offscreen "$PROGRAM" "$RUNS"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
