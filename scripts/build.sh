#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); uses ccache when the machine has it.
# TUNEWELL_TESTS=ON or OFF turns the tests on or off in the build folder (they are on unless
# the folder was first configured without them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
tests=()
[ -z "${TUNEWELL_TESTS:-}" ] || tests=(-DTUNEWELL_TESTS="$TUNEWELL_TESTS")
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${tests[@]}"
elif [ ${#tests[@]} -gt 0 ]; then
  cmake -S . -B "$build" "${tests[@]}" >/dev/null
fi
# CI: warnings are errors.
[ -z "${CI:-}" ] || cmake -S . -B "$build" -DTUNEWELL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
