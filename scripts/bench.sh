#!/usr/bin/env bash
# The whole program's costs, measured on the journey's stage (its own X server, tray, null sink,
# probe site and streaming server, in a network namespace of its own); not part of the test
# suite. Prints each figure beside its budget.
#   bash scripts/bench.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${JOURNEY_INSIDE:-}" ]; then
  cd "$root"
  bash scripts/setup.sh --tests mpv
  bash scripts/build.sh --target tunewell regsvr Sylvane snow_cpu_bench >/dev/null || exit 1
  if [ "$(id -u)" -eq 0 ]; then isolate=(unshare -m -n); else isolate=(unshare -r -m -n); fi
  JOURNEY_INSIDE=1 exec "${isolate[@]}" bash "$0" "$@"
fi

build=$root/${BUILD_DIR:-build}
bin=$build/bin
here=$root/tests/journey
python=$(command -v /usr/bin/python3 || command -v python3)
work=$(mktemp -d /tmp/tunewell-bench.XXXXXX)
source "$here/look.sh"
source "$here/stage.sh"
trap 'kill "${program:-}" 2>/dev/null; stop_stage; rm -rf "$work"' EXIT

program=
start_program() {
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime "$bin/tunewell" >"$work/tunewell.log" 2>&1 &
  program=$!
}
end_program() { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; program=; }
now() { date +%s.%N; }
seconds_since() { "$python" -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.2f}')" "$1" "$(now)"; }

window_id_wide() { local size; size=$(size_of "$1") && ((${size%x*} >= 1250)); }

# thread_ticks PID: "TID NAME TICKS" a line, for the busiest threads' names after a run.
thread_ticks() {
  local task fields comm
  for task in /proc/"$1"/task/*; do
    comm=$(tr ' ' _ <"$task/comm" 2>/dev/null) || continue
    fields=($(sed 's/.*) //' "$task/stat" 2>/dev/null)) || continue
    echo "${task##*/} $comm $((fields[11] + fields[12]))"
  done
}

# thread_shares BEFORE AFTER SECONDS: the program's own threads' share of one core, libmpv's
# (its mpv/... threads, ffmpeg's decoder threads and the PulseAudio client thread its audio
# output runs), and the five busiest threads by name.
thread_shares() {
  "$python" - "$1" "$2" "$3" "$(getconf CLK_TCK)" <<'PY'
import sys
def load(path):
    return {f"{t} {n}": int(k) for t, n, k in (line.split() for line in open(path))}
before, after = load(sys.argv[1]), load(sys.argv[2])
seconds, hz = float(sys.argv[3]), int(sys.argv[4])
used = sorted(((after[key] - before.get(key, 0), key) for key in after), reverse=True)
share = lambda ticks: 100 * ticks / hz / seconds
def of_libmpv(name):
    return name.startswith(("mpv/", "av:", "threaded-ml", "ffmpeg", "demux", "dec", "ao", "vo"))
mpv = sum(t for t, key in used if of_libmpv(key.split()[1]))
own = sum(t for t, key in used) - mpv
print(f"{share(own):.2f} {share(mpv):.2f}")
print(", ".join(f"{key.split()[1]} {share(t):.1f} %" for t, key in used[:5]))
PY
}

rss_mb() { awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' /proc/"$1"/status; }

private_network www.wikipedia.org jey.stations.invalid >/dev/null
start_display && start_sound && make_home || { echo "the stage did not come up" >&2; exit 1; }
start_stream_server || { echo "the streaming server did not come up" >&2; exit 1; }

echo "Tunewell benchmark on $(nproc) cores ($(uname -m)), $(date -u +%Y-%m-%d)"
echo

# 1. Start to the MP3 window offline (no probe site): the splash's 4.8 s plus at most 0.7 s.
for run in 1 2 3; do
  started=$(now)
  start_program
  wait_for 30 "MP3 window" window_at_least "Mp3 Player" 400 200 >/dev/null || { echo "no MP3 window" >&2; exit 1; }
  offline[run]=$(seconds_since "$started")
  end_program
done
echo "start to the MP3 window offline:   ${offline[*]} s        (budget 5.5 s)"

# 2. The mpv command line on the station's loopback stream, from its start to sound at the null sink.
mpv_args=(mpv --no-config --no-video --ao=pulse --audio-device=pulse/nullsink --really-quiet http://jey.stations.invalid:8000/)
if command -v mpv >/dev/null; then
  for run in 1 2 3; do
    result=$("$python" "$here/sink_sound.py" time-to-sound "${mpv_args[@]}") || { echo "mpv made no sound" >&2; exit 1; }
    mpv_times[run]=$(head -n1 <<<"$result")
    kill "$(tail -n1 <<<"$result")" 2>/dev/null
    sleep 1
  done
  echo "mpv command line to audio:         ${mpv_times[*]} s"
fi
# 3. The program online with all five player windows loaded, as a user reaches them from the
# region chooser one after another, then a Tamil station clicked: the time to its sound, then
# 30 s of playing with nobody touching anything, the program's own threads apart from libmpv's.
mkdir -p "$work/site"
"$python" -m http.server 80 --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
remember $!
start_program
chooser_size=529x429
need() { wait_for 30 "$1" "${@:2}" >/dev/null || { echo "bench: no $1" >&2; exit 1; }; }
need "region chooser" window_sized TUNEWELL "$chooser_size"
# open_region X Y: a click on the chooser's map at a region, and its station window shown.
open_region() {
  click_twips "$(window_sized TUNEWELL "$chooser_size")" "$1" "$2"
  need "station window after a click at $1, $2" window_at_least FM 800 250
  station=$(window_at_least FM 800 250)
}
# back_to_chooser: the station window's map hot spot (fm, or the Tamil window's ma above it).
back_to_chooser() {
  click_twips "$station" 1000 1500
  need "region chooser again" window_sized TUNEWELL "$chooser_size"
}
open_region 5287 1447; back_to_chooser   # Telugu
open_region 2950 4500; back_to_chooser   # Malayalam (it loads the Tamil window hidden)
open_region 2827 2000                    # Kannada
click_twips "$station" 1000 760          # its MP3 hot spot
need "MP3 window" window_at_least "Mp3 Player" 400 200
click_twips "$(window_at_least "Mp3 Player" 400 200)" 1087 1447   # the MP3 window's way back
need "region chooser from the MP3 window" window_sized TUNEWELL "$chooser_size"
open_region 4327 4147                    # Tamil, shown again
tamil=$station
click_twips "$tamil" 11647 3067   # widen, to uncover the stations
wait_for 60 "wide Tamil window" window_id_wide "$tamil" >/dev/null || { echo "the window did not widen" >&2; exit 1; }
# The station "Jey", served by the loopback streaming server.
if result=$("$python" "$here/sink_sound.py" time-to-sound \
  xdotool mousemove --window "$tamil" $((15910 / 15)) $((300 / 15)) click 1); then
  echo "station click to audio:            $(head -n1 <<<"$result") s        (budget 1.2 x mpv)"
else
  echo "station click to audio:            not measured: no sound within 60 s of the click"
fi
sleep 3
thread_ticks "$program" >"$work/threads-before"
sleep 30
thread_ticks "$program" >"$work/threads-after"
{ read -r own mpv_share; read -r busiest; } < <(thread_shares "$work/threads-before" "$work/threads-after" 30)
echo "idle, five player windows (30 s):  ${own} % of one core own threads, ${mpv_share} % libmpv   (budget 5 %)"
echo "   busiest threads: $busiest"
echo "resident memory, five player windows: $(rss_mb "$program") MB   (budget 150 MB)"
# Every window: the network monitor and the About window too.
click_twips "$tamil" 11887 787
need "network monitor" windows_captioned "Network Interfaces Information"
click_twips "$tamil" 2947 1747
need "About window" windows_captioned About
sleep 2
echo "resident memory, every window:     $(rss_mb "$program") MB      (budget 150 MB)"
end_program

# 4. The About window's snow: its own benchmark (in-process, the window shown under this X server).
if [ -x "$build/bench/snow_cpu_bench" ]; then
  echo
  echo "About window snowing (bench/station/snow_cpu_bench):"
  mkdir -p "$work/runtime" && XDG_RUNTIME_DIR=$work/runtime "$build/bench/snow_cpu_bench" 2>&1 | grep -v '^\s*$' | tail -n 8
fi
