#!/usr/bin/env bash
# Installs what building and running the program need, builds it, registers the slider library
# and starts Tunewell in the folder the command was typed in: the MP3 window lists the folder
# the program started in.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
bash "$checkout/scripts/setup.sh"
build=${BUILD_DIR:-build}
[[ $build = /* ]] || build=$checkout/$build
# Only what the program needs: the tests and benchmarks are the test command's to build (a
# folder configured here first leaves the tests out, so GoogleTest need not be installed).
[ -f "$build/build.ninja" ] || export TUNEWELL_TESTS=OFF
BUILD_DIR=$build bash "$checkout/scripts/build.sh" --target tunewell Sylvane regsvr
"$build/bin/regsvr" "$build/bin/Sylvane.ocx"
exec "$build/bin/tunewell" "$@"
