#!/bin/bash
# Cost of the slice bar and the speed graph in the GUI thread, against QProgressBar.
# Environment: RUNS (repetitions per figure, default 7), BUILD (default the checkout's build/)
# or VORLA_BENCH_WIDGETS (the program); the script builds nothing.
source "$(dirname "$0")/lib.sh"

RUNS=${RUNS:-7}
PROGRAM=$(bench_program VORLA_BENCH_WIDGETS vorla-bench-widgets) || exit 1

echo "nproc: $(nproc)   cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')   date: $(date -u +%Y-%m-%dT%H:%MZ)"
QT_QPA_PLATFORM=offscreen "$PROGRAM" "$RUNS"
