#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite in a fresh network namespace
# with only loopback up, so that no test can reach beyond this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
TUNEWELL_TESTS=ON bash scripts/build.sh
build=${BUILD_DIR:-build}

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR=$runtime_dir
trap 'rm -rf "$runtime_dir"' EXIT

# The arguments reach ctest as they were given (a regular expression may hold "|").
suite='cd "$0" && ctest --output-on-failure -j "$(nproc)" "$@"'
if [ "$(id -u)" -eq 0 ]; then isolate=(unshare -n); else isolate=(unshare -rn); fi
if "${isolate[@]}" true 2>/dev/null; then
  "${isolate[@]}" bash -c "ip link set lo up && $suite" "$build" "$@"
else
  echo "*** Network namespaces are not permitted here: the tests run WITHOUT network isolation. ***" >&2
  bash -c "$suite" "$build" "$@"
fi
