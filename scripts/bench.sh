#!/usr/bin/env bash
# The whole program's costs, measured on the journey's stage (its own X server, tray, null sink,
# probe site and streaming server, in a network namespace of its own); not part of the test
# suite. Prints each figure beside its budget.
#   bash scripts/bench.sh                  start, splash, click to sound, idle, memory, snow
#   bash scripts/bench.sh --long [MINUTES] resident memory while one station plays (default 30)
#   bash scripts/bench.sh --hour [MINUTES] resident memory after a first hour as a user spends
#                                          it, its steps scaled to MINUTES (default 60)
# BENCH_BUILD=FOLDER measures the build in FOLDER as it is (its bin/ and bench/), for instance an
# earlier commit's, instead of building this checkout.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${JOURNEY_INSIDE:-}" ]; then
  cd "$root"
  bash scripts/setup.sh --tests mpv
  if [ -z "${BENCH_BUILD:-}" ]; then
    bash scripts/build.sh --target tunewell regsvr Sylvane snow_cpu_bench floor_bench >/dev/null || exit 1
  fi
  if [ "$(id -u)" -eq 0 ]; then isolate=(unshare -m -n); else isolate=(unshare -r -m -n); fi
  JOURNEY_INSIDE=1 exec "${isolate[@]}" bash "$0" "$@"
fi

mode=${1:-figures}
minutes=${2:-}
build=${BENCH_BUILD:-$root/${BUILD_DIR:-build}}
bin=$build/bin
here=$root/tests/journey
python=$(command -v /usr/bin/python3 || command -v python3)
work=$(mktemp -d /tmp/tunewell-bench.XXXXXX)
source "$here/look.sh"
source "$here/stage.sh"
trap 'kill "${program:-}" 2>/dev/null; stop_stage; rm -rf "$work"' EXIT

program=
wrapper=
# Started from the Music folder, as a user starts it from a terminal there. BENCH_WRAP=COMMAND
# starts it under a tool that runs it as its child (for instance "heaptrack -o FILE");
# $program is then the program itself, and the tool is waited for at the end.
start_program() {
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  (cd "$HOME/Music" && XDG_RUNTIME_DIR=$work/runtime exec ${BENCH_WRAP:-} "$bin/tunewell") >>"$work/tunewell.log" 2>&1 &
  program=$!
  if [ -n "${BENCH_WRAP:-}" ]; then
    wrapper=$program
    need "the program under $BENCH_WRAP" program_started_by "$wrapper"
  fi
}
# program_started_by PID: the program among PID's children, in $program.
program_started_by() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    [ "$(cat /proc/"$child"/comm 2>/dev/null)" = tunewell ] && program=$child && return 0
  done
  return 1
}
end_program() {
  kill "$program" 2>/dev/null
  wait "${wrapper:-$program}" 2>/dev/null
  program= wrapper=
}
now() { date +%s.%N; }
seconds_since() { "$python" -c "import sys; print(f'{float(sys.argv[2]) - float(sys.argv[1]):.2f}')" "$1" "$(now)"; }
# A program under BENCH_WRAP's tool runs many times slower: it is given longer.
need() { wait_for "$( [ -n "${BENCH_WRAP:-}" ] && echo 300 || echo 30)" "$1" "${@:2}" >/dev/null || { echo "bench: no $1" >&2; program_output; exit 1; }; }

window_id_wide() { window_id_at_least_wide "$1" 1250; }
window_id_at_least_wide() { local size; size=$(size_of "$1") && ((${size%x*} >= $2)); }
window_viewable() { grep -q IsViewable <<<"$(xwininfo -id "$1" 2>/dev/null)"; }
caption_is() { [ "$(xdotool getwindowname "$1")" = "$2" ]; }
sink_peak() { "$python" "$here/sink_sound.py" peak "$1"; }
sink_silent() { (($(sink_peak 0.5) < 100)); }
sink_heard() { "$python" "$here/sink_sound.py" heard "$1"; }

# A silent stream that plays into the null sink all the time at a low latency: left idle, the
# sink drifts up to its configured 2 s ahead, and whichever player starts next would be heard up
# to a second late. With the keeper the sink runs at the keeper's latency whoever plays next.
keep_sink_steady() {
  pacat --playback --device=nullsink --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 \
    --client-name=keeper </dev/zero &
  remember $!
  sleep 1
}
sink_latency() { pactl list sinks | awk '/Latency:/ { printf "%.0f ms (configured %.0f ms)", $2 / 1000, $5 / 1000; exit }'; }

# first_map_seconds [COMMAND...]: starts the program (or COMMAND) and prints the seconds from its
# start to the first window mapped on the screen (the splash), watched as X events rather than by
# polling, then its process id and the moment it was started (seconds since the epoch).
first_map_seconds() {
  "$python" - "$work" "${@:-$bin/tunewell}" <<'PY'
import os, subprocess, sys, time
work, program = sys.argv[1], sys.argv[2:]
watch = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE, text=True, bufsize=1)
time.sleep(0.5)  # xev has taken the root's events before the program starts
log = open(os.path.join(work, "tunewell.log"), "a")
env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
started, started_wall = time.monotonic(), time.time()
player = subprocess.Popen(program, stdout=log, stderr=log, env=env, cwd=os.path.join(os.environ["HOME"], "Music"))
for line in watch.stdout:
    if line.startswith("MapNotify"):
        print(f"{time.monotonic() - started:.3f}")
        break
watch.kill()
print(player.pid)
print(f"{started_wall:.3f}")
PY
}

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

# memory_parts PID: where the resident memory is: the main thread's heap (Qt and our code), the
# other threads' malloc arenas and anonymous maps (libmpv, ffmpeg, the sound client), and the
# mapped files (libraries, fonts), in MB.
memory_parts() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { kind = ($6 == "[heap]") ? "heap" : ($6 == "" ? "anon" : ($6 ~ /^\// ? "files" : "other")) }
    /^Rss:/ { mb[kind] += $2 / 1024 }
    END { printf "heap %.0f, anonymous %.0f, files %.0f, other %.0f MB", mb["heap"], mb["anon"], mb["files"], mb["other"] }
  ' /proc/"$1"/smaps
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { "$python" -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$1" "$2"; }

# --- the way a user goes ----------------------------------------------------------------------

chooser_size=529x429
# Places on the Tamil window, in twips.
StopSpot=(5400 3650)
MapSpot=(1000 1500)
Mp3SpotTamil=(1087 727)
NetSpot=(11887 787)
AboutSpot=(2947 1747)
WidenToggle=(11647 3067)
FirstSong=(14340 120)
# Tamil stations on the loopback streaming server: caption, place (each on a part of its own
# button that no neighbour covers).
Stations=("Jey Fm " 15910 300 "Mirvoth Fm " 14350 1500 "Isai Tamilan Fm" 16600 2100 "Nila Fm" 16400 3300)
station_hosts=(jey.stations.invalid mirvoth.stations.invalid katrey.stations.invalid nila.stations.invalid)

# open_region X Y: a click on the chooser's map at a region, and its station window shown.
open_region() {
  click_twips "$(window_sized TUNEWELL "$chooser_size")" "$1" "$2"
  need "station window after a click at $1, $2" window_at_least FM 800 250
  station=$(window_at_least FM 800 250)
}
# back_to_chooser: the station window's map hot spot (fm, or the Tamil window's ma above it).
back_to_chooser() {
  click_twips "$station" "${MapSpot[@]}"
  need "region chooser again" window_sized TUNEWELL "$chooser_size"
}

# The program online with all five player windows loaded, as a user reaches them from the region
# chooser one after another, ending on the Tamil window widened to show its stations ($tamil).
five_windows() {
  start_program
  need "region chooser" window_sized TUNEWELL "$chooser_size"
  open_region 5287 1447; back_to_chooser   # Telugu
  open_region 2950 4500; back_to_chooser   # Malayalam (it loads the Tamil window hidden)
  open_region 2827 2000                    # Kannada
  click_twips "$station" 1000 760          # its MP3 hot spot
  need "MP3 window" window_at_least "Mp3 Player" 400 200
  click_twips "$(window_at_least "Mp3 Player" 400 200)" 1087 1447   # the MP3 window's way back
  need "region chooser from the MP3 window" window_sized TUNEWELL "$chooser_size"
  open_region 4327 4147                    # Tamil, shown again
  tamil=$station
  widen_tamil
}

widen_tamil() {
  click_twips "$tamil" "${WidenToggle[@]}"
  wait_for 60 "wide Tamil window" window_id_wide "$tamil" >/dev/null || { echo "the window did not widen" >&2; exit 1; }
}

# play_station N: the Nth of Stations clicked, until the window names it and it sounds.
play_station() {
  local caption=${Stations[$(($1 * 3))]} x=${Stations[$(($1 * 3 + 1))]} y=${Stations[$(($1 * 3 + 2))]}
  # On top first: a click goes to whatever window is at that place of the screen.
  xdotool windowactivate --sync "$tamil" 2>/dev/null || xdotool windowraise "$tamil"
  click_twips "$tamil" "$x" "$y"
  wait_for 30 "station \"$caption\" named" caption_is "$tamil" "$caption" >/dev/null || {
    screenshot "/tmp/tunewell-bench-missed-station.png"
    echo "bench: no station \"$caption\" named (the screen is in /tmp/tunewell-bench-missed-station.png)" >&2
    exit 1
  }
  wait_for 60 "sound of \"$caption\"" sink_heard 5 >/dev/null || { echo "bench: no sound of $caption" >&2; exit 1; }
}

stop_station() {
  click_twips "$tamil" "${StopSpot[@]}"
  wait_for 30 "silence at the sink" sink_silent >/dev/null || { echo "bench: the stop left sound" >&2; exit 1; }
}

# rss_over SECONDS STEP LABEL: prints the resident memory every STEP seconds for SECONDS, and
# keeps the samples in rss_samples.
rss_samples=()
rss_over() {
  local until=$((SECONDS + $1)) mb
  while ((SECONDS < until)); do
    sleep "$2"
    mb=$(rss_mb "$program")
    rss_samples+=("$mb")
    echo "  $(date -u +%H:%M:%S) $3: $mb MB"
  done
}

# --- the modes ----------------------------------------------------------------------------------

# One station for MINUTES: resident memory each half minute, flat within 5 MB from the first
# minute on; then stopped, and what is left.
long_run() {
  local minutes=${1:-30}
  echo "Memory while one station plays, $minutes min, on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  start_program
  need "region chooser" window_sized TUNEWELL "$chooser_size"
  open_region 4327 4147
  tamil=$station
  widen_tamil
  play_station 0
  echo "  playing; resident $(rss_mb "$program") MB ($(memory_parts "$program"))"
  rss_over 60 30 "first minute"
  local settled=$(rss_mb "$program")
  rss_samples=()
  rss_over $((minutes * 60 - 60)) 30 "playing"
  local low high
  local sorted
  sorted=$(printf '%s\n' "${rss_samples[@]}" "$settled" | sort -n)
  low=$(head -n1 <<<"$sorted")
  high=$(tail -n1 <<<"$sorted")
  echo "  at the end: $(memory_parts "$program")"
  stop_station
  sleep 10
  echo "one station for $minutes min: $settled MB after the first minute, ${rss_samples[-1]} MB at the end," \
    "$low-$high MB between: spread $((high - low)) MB   (budget 5 MB)"
  echo "after stop: $(rss_mb "$program") MB"
  end_program
}

# A first hour as a user spends it, its steps scaled to MINUTES: the five player windows, four
# stations one after another (0.15 of the time each; the network monitor and the About window
# looked at for a minute during the second), the MP3 window for three songs (0.1 each), and the
# fourth station again to the end. Resident memory along the way and at the end.
hour_run() {
  local minutes=${1:-60} started=$SECONDS station_time song_time n
  station_time=$((minutes * 9))   # 0.15 of the time, in seconds
  song_time=$((minutes * 6))
  echo "A first hour as a user spends it, scaled to $minutes min, on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  five_windows
  echo "  five windows: $(rss_mb "$program") MB"
  for n in 0 1 2 3; do
    play_station "$n"
    if ((n == 1)); then
      click_twips "$tamil" "${NetSpot[@]}"
      need "network monitor" windows_captioned "Network Interfaces Information"
      click_twips "$tamil" "${AboutSpot[@]}"
      need "About window" windows_captioned About
      rss_over 60 30 "monitor and snow"
      xdotool windowclose "$(head -n1 <<<"$(windows_captioned About)")"
      xdotool windowclose "$(head -n1 <<<"$(windows_captioned "Network Interfaces Information")")"
      rss_over $((station_time - 60)) 60 "${Stations[$((n * 3))]}"
    else
      rss_over "$station_time" 60 "${Stations[$((n * 3))]}"
    fi
  done
  click_twips "$tamil" "${Mp3SpotTamil[@]}"
  need "MP3 window" window_at_least "Mp3 Player" 400 200
  local mp3
  mp3=$(window_at_least "Mp3 Player" 400 200)
  click_twips "$mp3" "${WidenToggle[@]}"
  wait_for 60 "wide MP3 window" window_id_at_least_wide "$mp3" 1100 >/dev/null
  click_twips "$mp3" "${FirstSong[@]}"
  wait_for 60 "the first song" sink_heard 5 >/dev/null || { echo "bench: no song" >&2; exit 1; }
  rss_over "$song_time" 60 "song 1"
  xdotool key Down
  rss_over "$song_time" 60 "song 2"
  xdotool key Down
  rss_over "$song_time" 60 "song 3"
  click_twips "$mp3" 1087 1447   # back to the chooser, and the Tamil window
  need "region chooser" window_sized TUNEWELL "$chooser_size"
  # The Tamil window comes back as it was left, captioned with the station it played last.
  click_twips "$(window_sized TUNEWELL "$chooser_size")" 4327 4147
  need "the Tamil window again" window_viewable "$tamil"
  play_station 3
  local left=$((minutes * 60 - (SECONDS - started)))
  ((left > 0)) && rss_over "$left" 60 "${Stations[9]}"
  echo "after the first hour ($minutes min, scaled): $(rss_mb "$program") MB   (budget 150 MB)"
  echo "  $(memory_parts "$program")"
  end_program
}

# The figures: start, splash, click to sound, idle, memory, snow.
figures() {
  echo "Tunewell benchmark on $(nproc) cores ($(uname -m)), load average $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%Y-%m-%d)"
  echo

  # 1. Start offline (no probe site): the splash on screen, and the MP3 window after the
  # splash's 4.8 s plus at most 0.7 s.
  local run result splash=() offline=() started first_map
  for run in 1 2 3; do
    result=$(first_map_seconds) || { echo "no window at all" >&2; exit 1; }
    { read -r first_map; read -r program; read -r started; } <<<"$result"
    splash+=("$first_map")
    need "MP3 window" window_at_least "Mp3 Player" 400 200
    offline+=("$(seconds_since "$started")")
    kill "$program" 2>/dev/null
    wait_for 10 "the program's end" test ! -e /proc/"$program" >/dev/null
    program=
  done
  echo "splash on screen after start:      ${splash[*]} s       (budget 0.100 s)"
  # The reference: a bare Qt window, from its start to its first map, the same way.
  if [ -x "$build/bench/floor_bench" ]; then
    local bare=() bare_pid
    for run in 1 2 3; do
      result=$(first_map_seconds "$build/bench/floor_bench" tick 60) || break
      { read -r first_map; read -r bare_pid; } <<<"$result"
      bare+=("$first_map")
      kill "$bare_pid" 2>/dev/null
    done
    echo "   a bare Qt window:               ${bare[*]} s; splash / bare Qt (medians) $(ratio "$(median "${splash[@]}")" "$(median "${bare[@]}")")"
  fi
  echo "start to the MP3 window offline:   ${offline[*]} s        (budget 5.5 s)"

  # 2. Station click to sound against the mpv command line on the same stream and sink, taken
  # in turns, with the sink kept at a steady latency.
  keep_sink_steady
  start_probe_site || { echo "the probe's web server did not come up" >&2; exit 1; }
  five_windows
  local mpv_args=(mpv --no-config --no-video --ao=pulse --audio-device=pulse/nullsink --really-quiet http://jey.stations.invalid:8000/)
  local clicks=() mpvs=() x=$((15910 / 15)) y=$((300 / 15))
  for run in 1 2 3 4 5; do
    result=$("$python" "$here/sink_sound.py" time-to-sound "${mpv_args[@]}") || { echo "mpv made no sound" >&2; exit 1; }
    mpvs+=("$(head -n1 <<<"$result")")
    kill "$(tail -n1 <<<"$result")" 2>/dev/null
    wait_for 30 "silence after mpv" sink_silent >/dev/null
    result=$("$python" "$here/sink_sound.py" time-to-sound xdotool mousemove --window "$tamil" "$x" "$y" click 1) ||
      { echo "the station made no sound" >&2; exit 1; }
    clicks+=("$(head -n1 <<<"$result")")
    stop_station
  done
  local click_median mpv_median
  click_median=$(median "${clicks[@]}")
  mpv_median=$(median "${mpvs[@]}")
  echo "null sink latency:                 $(sink_latency)"
  echo "mpv command line to sound:         median $mpv_median s of ${mpvs[*]}"
  echo "station click to sound:            median $click_median s of ${clicks[*]}"
  echo "   click / mpv:                    $(ratio "$click_median" "$mpv_median")        (budget 1.2)"

  # 3. Idle: the station playing, nobody touching anything for 30 s.
  play_station 0
  sleep 3
  thread_ticks "$program" >"$work/threads-before"
  sleep 30
  thread_ticks "$program" >"$work/threads-after"
  local own mpv_share busiest
  { read -r own mpv_share; read -r busiest; } < <(thread_shares "$work/threads-before" "$work/threads-after" 30)
  echo "idle, five player windows (30 s):  ${own} % of one core own threads, ${mpv_share} % libmpv   (budget 2 %)"
  echo "   busiest threads: $busiest"
  # The reference: what a bare Qt program pays here for the per-tick work no window can skip.
  if [ -x "$build/bench/floor_bench" ]; then
    local floor
    floor=$(QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime "$build/bench/floor_bench" tick 20 2>/dev/null)
    echo "   $floor"
    floor=${floor##*= }
    echo "   own threads / bare Qt:          $(ratio "$own" "${floor%% *}")"
  fi
  echo "resident memory, five player windows: $(rss_mb "$program") MB   (budget 150 MB)"
  # Every window: the network monitor and the About window too.
  click_twips "$tamil" "${NetSpot[@]}"
  need "network monitor" windows_captioned "Network Interfaces Information"
  click_twips "$tamil" "${AboutSpot[@]}"
  need "About window" windows_captioned About
  sleep 2
  echo "resident memory, every window:     $(rss_mb "$program") MB      (budget 150 MB)"
  end_program

  # 4. The About window's snow: its own benchmark (in-process, the window shown under this X
  # server), and a bare Qt window repainted whole at the same size and rate beside it.
  if [ -x "$build/bench/snow_cpu_bench" ]; then
    echo
    echo "About window snowing (bench/station/snow_cpu_bench, budget 4 %):"
    mkdir -p "$work/runtime"
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime "$build/bench/snow_cpu_bench" 2>&1 | grep -v '^\s*$' | tail -n 8
    [ -x "$build/bench/floor_bench" ] &&
      QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime "$build/bench/floor_bench" frames 10 2>/dev/null
  fi
}

# What the program wrote to its terminal in all its runs: nothing, where nothing went wrong.
program_output() {
  echo
  if [ -s "$work/tunewell.log" ]; then
    echo "the program printed (it should print nothing):"
    head -n 20 "$work/tunewell.log" | sed 's/^/  /'
  else
    echo "the program printed nothing"
  fi
}

private_network www.wikipedia.org "${station_hosts[@]}" >/dev/null
start_display && start_sound && make_home || { echo "the stage did not come up" >&2; exit 1; }
start_stream_server || { echo "the streaming server did not come up" >&2; exit 1; }

case $mode in
  --long) start_probe_site && long_run "$minutes" ;;
  --hour) start_probe_site && hour_run "$minutes" ;;
  *) figures ;;
esac
program_output
