#!/usr/bin/env bash
# Runs one test program with its own empty home, configuration, runtime and temporary folders,
# so that no test reads or writes the user's real settings.
# With --xvfb first, the program runs on a virtual X display instead of the offscreen platform.
set -u
xvfb=0
if [ "${1:-}" = "--xvfb" ]; then
  xvfb=1
  shift
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/vorla-test.XXXXXX") || exit 1
mkdir -m 0700 "$root/home" "$root/config" "$root/runtime" "$root/tmp"
cleanup() { chmod -R u+rwX "$root" 2>/dev/null; rm -rf "$root"; }
trap cleanup EXIT
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_DATA_HOME="$root/home/.local/share"
export XDG_CACHE_HOME="$root/home/.cache"
export TMPDIR="$root/tmp"
export VORLA_SERVER_URL="${VORLA_SERVER_URL:-http://127.0.0.1:9}"
# The one factor by which the tests scale how long they may wait (tests/support/testutil.h).
# The suite runs its programs side by side, so each may take twice its time alone; raise it
# further on a slow or crowded machine. (A wait still ends as soon as its condition holds.)
export VORLA_TEST_TIME_FACTOR="${VORLA_TEST_TIME_FACTOR:-2}"
# QtTest ends a test function after 5 minutes; hashing several GiB on a crowded machine can take
# longer, so allow 10.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-600000}"
# The output is kept, so that a failure's own lines can be printed again at the end: a long
# program's output is often shown only in part, its beginning and its end.
run() {
  if [ "$xvfb" = 1 ]; then
    export QT_QPA_PLATFORM=xcb
    # -a moves on to the next free display when two tests start at once.
    xvfb-run -a -s "-screen 0 1440x900x24" "$@"
  else
    export QT_QPA_PLATFORM=offscreen
    "$@"
  fi
}
run "$@" 2>&1 | tee "$root/output"
status=${PIPESTATUS[0]}
if [ "$status" != 0 ]; then
  echo "=== what failed (exit status $status) ==="
  grep -E -A3 '^(FAIL!|XPASS|QFATAL|Received signal)|Caught unhandled exception' "$root/output" | cut -c1-600
fi
exit "$status"
