#!/usr/bin/env bash
# The whole program's costs, measured on the journey's stage (its own X server, tray, null sink,
# probe site and streaming server, in a network namespace of its own); not part of the test
# suite. Prints each figure beside its budget.
#   bash scripts/bench.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${JOURNEY_INSIDE:-}" ]; then
  cd "$root"
  bash scripts/setup.sh mpv
  bash scripts/build.sh --target tunewell regsvr Sylvane snow_cpu_bench >/dev/null || exit 1
  if [ "$(id -u)" -eq 0 ]; then isolate=(unshare -m -n); else isolate=(unshare -r -m -n); fi
  JOURNEY_INSIDE=1 exec "${isolate[@]}" bash "$0" "$@"
fi

build=$root/${BUILD_DIR:-build}
bin=$build/bin
here=$root/tests/journey
python=$(command -v /usr/bin/python3 python3 | head -n1)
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

# Processor time of a process's threads in clock ticks, split into libmpv's threads (named by
# libmpv as mpv/... , or its decoder and output threads) and the program's own.
cpu_ticks() {
  local own=0 mpv=0 task comm fields
  for task in /proc/"$1"/task/*; do
    comm=$(cat "$task/comm" 2>/dev/null) || continue
    fields=$(sed 's/.*) //' "$task/stat" 2>/dev/null) || continue
    set -- $fields
    case $comm in
      mpv*|demux*|ao*|vo*|dec*|ffmpeg*|av:*|"pulse"*) mpv=$((mpv + ${12} + ${13})) ;;
      *) own=$((own + ${12} + ${13})) ;;
    esac
  done
  echo "$own $mpv"
}

# cpu_share PID SECONDS: "OWN% MPV%" of one core over the period.
cpu_share() {
  local before after hz
  hz=$(getconf CLK_TCK)
  before=($(cpu_ticks "$1"))
  sleep "$2"
  after=($(cpu_ticks "$1"))
  "$python" -c "import sys; a=[int(x) for x in sys.argv[1:5]]; hz, s = int(sys.argv[5]), float(sys.argv[6])
print(f'{100*(a[2]-a[0])/hz/s:.2f} {100*(a[3]-a[1])/hz/s:.2f}')" \
    "${before[0]}" "${before[1]}" "${after[0]}" "${after[1]}" "$hz" "$2"
}

rss_mb() { awk '/VmRSS/ { printf "%.0f", $2 / 1024 }' /proc/"$1"/status; }

private_network www.wikipedia.org >/dev/null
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

# 2. The mpv command line on the loopback stream, from its start to sound at the null sink.
mpv_args=(mpv --no-config --no-video --ao=pulse --audio-device=pulse/nullsink --really-quiet http://127.0.0.1:8000/tamil.mp3)
if command -v mpv >/dev/null; then
  for run in 1 2 3; do
    result=$("$python" "$here/sink_sound.py" time-to-sound "${mpv_args[@]}") || { echo "mpv made no sound" >&2; exit 1; }
    mpv_times[run]=$(head -n1 <<<"$result")
    kill "$(tail -n1 <<<"$result")" 2>/dev/null
    sleep 1
  done
  echo "mpv command line to audio:         ${mpv_times[*]} s"
fi
echo "station click to audio:            not measured: the station windows' buttons do not play yet"

# 3. The program online with the Tamil window open (the only player window a user reaches from
# the chooser so far), idle for 30 s: its own threads apart from libmpv's.
mkdir -p "$work/site"
"$python" -m http.server 80 --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
remember $!
start_program
wait_for 30 "region chooser" window_sized TUNEWELL 529x429 >/dev/null || { echo "no chooser" >&2; exit 1; }
click_twips "$(window_sized TUNEWELL 529x429)" 4327 4147
wait_for 30 "Tamil window" window_at_least FM 800 250 >/dev/null || { echo "no Tamil window" >&2; exit 1; }
sleep 3
read -r own mpv_share < <(cpu_share "$program" 30)
echo "idle, Tamil window loaded (30 s):  ${own} % of one core own threads, ${mpv_share} % libmpv   (budget 5 %)"
echo "resident memory, Tamil window:     $(rss_mb "$program") MB      (budget 150 MB)"
end_program

# 4. The About window's snow: its own benchmark (in-process, the window shown under this X server).
if [ -x "$build/bench/snow_cpu_bench" ]; then
  echo
  echo "About window snowing (bench/station/snow_cpu_bench):"
  mkdir -p "$work/runtime" && XDG_RUNTIME_DIR=$work/runtime "$build/bench/snow_cpu_bench" 2>&1 | grep -v '^\s*$' | tail -n 8
fi
