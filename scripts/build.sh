#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); uses ccache when the machine has it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
# CI: warnings are errors.
[ -z "${CI:-}" ] || cmake -S . -B "$build" -DTUNEWELL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
