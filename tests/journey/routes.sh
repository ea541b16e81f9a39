# The two ways a user meets the program: with the site reachable (the region chooser, then a
# station window) and without it (straight to the MP3 window). Sourced by journey.sh.

# Places on the windows, in twips.
TamilOnMap=(4327 4147)      # the middle of the chooser's Tamil region
WidenToggle=(11647 3067)    # the width toggle at the face's right
HeightToggle=(9967 2220)    # the height toggle, between the two panel lamps that overlap it
MasterFaderTop=(1710 5070)  # the mixer's Master fader (at full volume its thumb is at the top)
MasterFaderLow=(1710 6600)  # well down its track

online_route() {
  echo "== online route"
  start_probe_site || fail "stage: the probe's web server"
  local probe=${started_pids[-1]}
  start_program
  step "splash shows" 15 window_sized TUNEWELL "$SplashSize"
  step "region chooser shows" 30 window_sized TUNEWELL "$ChooserSize"
  local chooser
  chooser=$(window_sized TUNEWELL "$ChooserSize")
  click_twips "$chooser" "${TamilOnMap[@]}"
  step "Tamil window shows" 20 window_at_least FM 800 250
  local tamil
  tamil=$(window_at_least FM 800 250)
  step "chooser hides" 10 no_window_sized TUNEWELL "$ChooserSize"

  click_twips "$tamil" "${WidenToggle[@]}"
  step "Tamil window widens" 60 window_id_at_least "$tamil" 1250 0
  click_twips "$tamil" "${HeightToggle[@]}"
  step "Tamil window grows tall" 60 window_id_at_least "$tamil" 1250 480
  screenshot "$work/tall.png"

  step "sink starts at full volume" 10 sink_volume_is 100
  drag_twips "$tamil" "${MasterFaderTop[@]}" "${MasterFaderLow[@]}"
  step "Master fader lowers the sink volume" 10 sink_volume_below 90

  end_program
  kill "$probe" && wait "$probe" 2>/dev/null
}

offline_route() {
  echo "== offline route"
  start_program
  step "splash shows" 15 window_sized TUNEWELL "$SplashSize"
  step "MP3 window shows" 30 window_at_least "Mp3 Player" 400 200
  step "no chooser offline" 1 no_window_sized TUNEWELL "$ChooserSize"
  end_program
}

# The null sink's volume in percent (both channels alike).
sink_volume() { pactl get-sink-volume nullsink | grep -o '[0-9]*%' | head -n1 | tr -d %; }
sink_volume_is() { [ "$(sink_volume)" = "$1" ]; }
sink_volume_below() { local v; v=$(sink_volume) && [ -n "$v" ] && ((v < $1)); }

no_window_sized() { ! window_sized "$1" "$2" >/dev/null; }

window_id_at_least() {
  local size
  size=$(size_of "$1") || return 1
  ((${size%x*} >= $2 && ${size#*x} >= $3))
}

# The program has no way out on every window yet: the run ends it as the system would.
end_program() {
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  program=
}
