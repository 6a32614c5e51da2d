#!/usr/bin/env bash
# Runs one test program with its own empty home, configuration and runtime folders,
# so that no test reads or writes the user's real settings.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/vorla-test.XXXXXX") || exit 1
mkdir -m 0700 "$root/home" "$root/config" "$root/runtime"
cleanup() { chmod -R u+rwX "$root" 2>/dev/null; rm -rf "$root"; }
trap cleanup EXIT
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_DATA_HOME="$root/home/.local/share"
export XDG_CACHE_HOME="$root/home/.cache"
export QT_QPA_PLATFORM=offscreen
export VORLA_SERVER_URL="${VORLA_SERVER_URL:-http://127.0.0.1:9}"
"$@"
