#!/bin/bash
# Cost of the slice bar and the speed graph in the GUI thread, against QProgressBar.
# Environment: RUNS (repetitions per figure, default 7), VORLA_BENCH_WIDGETS (the program).
source "$(dirname "$0")/lib.sh"

RUNS=${RUNS:-7}
PROGRAM=${VORLA_BENCH_WIDGETS:-$REPO_DIR/build/bin/vorla-bench-widgets}
if [[ ! -x "$PROGRAM" ]]; then
    log "building vorla-bench-widgets into $REPO_DIR/build"
    cmake -S "$REPO_DIR" -B "$REPO_DIR/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$REPO_DIR/build" -j"$(nproc)" --target vorla-bench-widgets >/dev/null
fi

echo "nproc: $(nproc)   cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')   date: $(date -u +%Y-%m-%dT%H:%MZ)"
QT_QPA_PLATFORM=offscreen "$PROGRAM" "$RUNS"
