#!/usr/bin/env bash
# The journey: the built program started as a user starts it, on a stage of its own, and driven
# only from outside with xdotool. Each step waits for what a person would see, within a bound
# that only guards against a hang; a step that does not happen fails the run with the path of a
# screenshot taken at that moment.
#   journey.sh BIN_DIR     (BIN_DIR holds tunewell, regsvr and Sylvane.ocx)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The whole run moves into a network and mount namespace of its own, so that the hosts file
# can send the probe's host to loopback and nothing can reach beyond this machine.
if [ -z "${JOURNEY_INSIDE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then isolate=(unshare -m -n); else isolate=(unshare -r -m -n); fi
  JOURNEY_INSIDE=1 exec "${isolate[@]}" bash "$0" "$@"
fi

bin=$(cd "${1:?usage: journey.sh BIN_DIR}" && pwd)
python=$(command -v /usr/bin/python3 || command -v python3)
work=$(mktemp -d /tmp/tunewell-journey.XXXXXX)
source "$here/look.sh"
source "$here/stage.sh"

program=
started_program=
started_program_since=
finish() {
  local status=$?
  [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  stop_stage
  # The files stay for a look when the run failed.
  if [ "$status" -eq 0 ] && [ -z "${JOURNEY_KEEP:-}" ]; then rm -rf "$work"; else echo "journey files kept in $work" >&2; fi
  exit "$status"
}
trap finish EXIT

fail() {
  local shot=$work/failed-${1// /_}.png
  screenshot "$shot"
  echo "JOURNEY FAILED at step '$1'; screenshot: $shot" >&2
  [ -s "$work/tunewell.log" ] && { echo "--- the program's output:" >&2; tail -n 30 "$work/tunewell.log" >&2; }
  exit 1
}

# step NAME SECONDS COMMAND...: waits for COMMAND to succeed.
step() {
  local name=$1 limit=$2
  shift 2
  echo "step: $name"
  wait_for "$limit" "$name" "$@" >/dev/null || fail "$name"
}

start_program() {
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  # Started from the Music folder, as from a terminal there: the MP3 window's list starts in the
  # program's current folder.
  (cd "$HOME/Music" && XDG_RUNTIME_DIR=$work/runtime exec "$bin/tunewell") >>"$work/tunewell.log" 2>&1 &
  program=$!
  # Kept after the program is reaped, for the check that it is gone; its start time tells it from
  # a later process that gets the same id.
  started_program=$program
  started_program_since=$(process_start_time "$program")
}

# Reaps the program once it has ended, keeping its exit status.
program_status=
program_gone() {
  kill -0 "$program" 2>/dev/null && return 1
  wait "$program"
  program_status=$?
  program=
}
ended_with() { [ "$program_status" = "$1" ]; }

# Sizes in pixels of the windows as the user first sees them.
SplashSize=509x381
ChooserSize=529x429

source "$here/routes.sh"

private_network www.wikipedia.org jey.stations.invalid
start_display || fail "stage: X server and tray"
start_sound || fail "stage: PulseAudio null sink"
make_home || fail "stage: home and registry"
start_stream_server || fail "stage: streaming server"

online_route
offline_route
echo "journey: every step happened"
