#!/usr/bin/env bash
# Installs what is missing, builds, registers the slider library and starts Tunewell.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only what the program needs: the tests and benchmarks are the test command's to build.
bash scripts/build.sh --target tunewell Sylvane regsvr
bin=${BUILD_DIR:-build}/bin
[ -x "$bin/regsvr" ] && [ -f "$bin/Sylvane.ocx" ] && "$bin/regsvr" "$bin/Sylvane.ocx"
exec "$bin/tunewell" "$@"
