# The two ways a user meets the program: with the site reachable (the region chooser, then a
# station window) and without it (straight to the MP3 window). Sourced by journey.sh.

# Places on the windows, in twips.
TamilOnMap=(4327 4147)      # the middle of the chooser's Tamil region
WidenToggle=(11647 3067)    # the width toggle at the face's right
HeightToggle=(9967 2220)    # the height toggle, between the two panel lamps that overlap it
NetSpot=(11887 787)         # the "NET" hot spot
AboutSpot=(2947 1747)       # the "i" hot spot
KillMe=(11887 1507)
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

  click_twips "$tamil" "${NetSpot[@]}"
  step "network monitor shows" 20 window_captioned_visible "Network Interfaces Information"
  step "network monitor's icon in the tray" 20 tray_icon_count_is_not 0
  click_twips "$tamil" "${AboutSpot[@]}"
  step "About window shows" 20 window_captioned_visible About
  step "snow falls in the About window" 20 window_changes "$(windows_captioned About | head -n1)"

  click_twips "$tamil" "${KillMe[@]}"
  step "Kill Me ends the program" 20 program_gone
  step "the program ended with status 0" 1 ended_with 0
  step "no program process is left" 5 no_program_process
  step "no icon is left in the tray" 5 tray_icon_count_is 0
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

window_captioned_visible() { [ -n "$(windows_captioned "$1")" ]; }

# Two pictures of the window a moment apart differ.
window_changes() {
  import -display "$DISPLAY" -window "$1" "$work/before.png" &&
    sleep 0.5 && import -display "$DISPLAY" -window "$1" "$work/after.png" &&
    ! compare -metric AE "$work/before.png" "$work/after.png" null: 2>/dev/null
}

no_program_process() { ! pgrep -x -f "$bin/tunewell" >/dev/null; }

# wmsystemtray keeps each icon as a child window of its own window.
tray_icon_count() {
  local tray
  tray=$(xwininfo -root -tree | awk '/\("wmsystemtray0" "wmsystemtray"\)/ { print $1; exit }')
  [ -n "$tray" ] && xwininfo -id "$tray" -children | grep -c '^ *0x'
}
tray_icon_count_is() { local n; n=$(tray_icon_count); [ "$n" = "$1" ]; }
tray_icon_count_is_not() { local n; n=$(tray_icon_count); [ -n "$n" ] && [ "$n" != "$1" ]; }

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
