#!/usr/bin/env bash
# Installs what is missing, builds, registers the slider library and starts Tunewell.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
bin=${BUILD_DIR:-build}/bin
[ -x "$bin/regsvr" ] && [ -f "$bin/Sylvane.ocx" ] && "$bin/regsvr" "$bin/Sylvane.ocx"
exec "$bin/tunewell" "$@"
