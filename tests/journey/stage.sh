# The stage a user's machine would be for the journey, all of it private to this run: an X
# server with a window manager and a notification area, a PulseAudio server whose only sink is a null sink, the
# start-up probe's web server, a home with a Music folder of MP3 files, and a component
# registry with the slider library registered by the real regsvr. Sourced by journey.sh, which
# runs inside its own network and mount namespace; every helper started here is stopped by its
# process id in stop_stage.

started_pids=()

remember() { started_pids+=("$1"); }

stop_stage() {
  local pid
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  started_pids=()
}

# The hosts file maps the probe's host to loopback; a veth pair that leads nowhere makes the
# machine count as connected, as the region chooser asks before it opens a region.
private_network() {
  ip link set lo up
  ip link add jv0 type veth peer name jv1
  ip addr add 192.0.2.1/24 dev jv0
  ip link set jv0 up
  ip link set jv1 up
  printf '127.0.0.1 localhost\n127.0.0.1 %s\n' "$@" >"$work/hosts"
  mount --bind "$work/hosts" /etc/hosts
}

start_display() {
  local number_file=$work/display
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$number_file" 2>"$work/xvfb.log" &
  remember $!
  wait_for 15 "Xvfb announcing its display" test -s "$number_file" || return 1
  export DISPLAY=:$(head -n1 "$number_file")
  wait_for 15 "the X server taking clients" xwininfo -root >/dev/null || return 1
  # A window manager, as on a desktop: it minimizes a window when asked.
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  remember $!
  wait_for 15 "the window manager" window_manager_running || return 1
  # Without --non-wmaker the tray only offers a dock icon window that nothing maps here.
  wmsystemtray -display "$DISPLAY" --non-wmaker 2>"$work/tray.log" &
  remember $!
  wait_for 15 "the tray window" tray_window_shown
}

# The X tools' output is read whole before grep looks at it: under pipefail a grep -q that ends at
# the first match kills a writer with more to say, and the pipeline fails (141) though it matched.
window_manager_running() { grep -q "window id" <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK)"; }

tray_window_shown() { grep -q '("wmsystemtray0" "wmsystemtray")' <<<"$(xwininfo -root -tree)"; }

start_sound() {
  local folder=$work/pulse
  mkdir -p "$folder"
  # Everything the server keeps goes into its own folder: an inherited runtime or
  # configuration folder makes it refuse to start.
  HOME=$folder XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$folder PULSE_RUNTIME_PATH=$folder PULSE_STATE_PATH=$folder \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
    -L "module-null-sink sink_name=nullsink" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$folder/native" 2>"$work/pulse.log" &
  remember $!
  export PULSE_SERVER=unix:$folder/native
  wait_for 15 "the PulseAudio null sink" pactl get-sink-volume nullsink >/dev/null
}

# The probe only opens a TCP connection; a small web server stands for the site.
start_probe_site() {
  mkdir -p "$work/site"
  "$python" -m http.server 80 --bind 127.0.0.1 --directory "$work/site" >"$work/site.log" 2>&1 &
  remember $!
  wait_for 15 "the probe's web server" "$python" -c 'import socket; socket.create_connection(("127.0.0.1", 80), 1)'
}

make_home() {
  export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
  mkdir -p "$HOME/Music"
  local tone
  for tone in 330 440 550; do
    ffmpeg -loglevel error -f lavfi -i "sine=frequency=$tone:duration=120" -ac 2 -ar 44100 -b:a 128k \
      -metadata title="Tone $tone" -metadata artist="Journey" "$HOME/Music/tone_$tone.mp3" || return 1
  done
  export TUNEWELL_REGISTRY=$work/registry
  "$bin/regsvr" "$bin/Sylvane.ocx" >"$work/regsvr.log" 2>&1 || { cat "$work/regsvr.log"; return 1; }
}

# A streaming server on loopback port 8000 with one mount, /tamil.mp3, also answered at "/" (as
# a station whose address ends at its port asks), fed by ffmpeg with an endless tone. The server will not run as root, so it drops to nobody, who needs to write its
# log folder.
start_stream_server() {
  local folder=$work/icecast
  mkdir -p "$folder/log"
  chmod o+x "$work"   # nobody passes through to its own folder, and reads nothing else
  chmod 777 "$folder/log"
  cat >"$folder/icecast.xml" <<XML
<icecast>
  <limits><clients>20</clients><sources>4</sources><burst-size>0</burst-size></limits>
  <authentication><source-password>journey</source-password><admin-user>admin</admin-user>
    <admin-password>journey-admin</admin-password></authentication>
  <hostname>127.0.0.1</hostname>
  <listen-socket><port>8000</port><bind-address>127.0.0.1</bind-address></listen-socket>
  <paths><basedir>/usr/share/icecast2</basedir><logdir>$folder/log</logdir>
    <webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot>
    <alias source="/" destination="/tamil.mp3"/></paths>
  <logging><errorlog>error.log</errorlog><loglevel>2</loglevel></logging>
  <security><chroot>0</chroot><changeowner><user>nobody</user><group>nogroup</group></changeowner></security>
</icecast>
XML
  icecast2 -c "$folder/icecast.xml" >"$folder/out.log" 2>&1 &
  remember $!
  wait_for 15 "the streaming server" "$python" -c 'import socket; socket.create_connection(("127.0.0.1", 8000), 1)' || return 1
  ffmpeg -loglevel error -re -f lavfi -i "sine=frequency=440" -ac 2 -ar 44100 -c:a libmp3lame -b:a 128k \
    -content_type audio/mpeg -f mp3 "icecast://source:journey@127.0.0.1:8000/tamil.mp3" 2>"$folder/ffmpeg.log" &
  remember $!
  wait_for 15 "the stream's mount" "$python" -c '
import urllib.request; urllib.request.urlopen("http://127.0.0.1:8000/tamil.mp3", timeout=2).read(1000)'
}
