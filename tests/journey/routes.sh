# The two ways a user meets the program: with the site reachable (the region chooser, then a
# station window) and without it (straight to the MP3 window). Sourced by journey.sh.

# Places on the windows, in twips.
TamilOnMap=(4327 4147)      # the middle of the chooser's Tamil region
WidenToggle=(11647 3067)    # the width toggle at the face's right
HeightToggle=(9967 2220)    # the height toggle, between the two panel lamps that overlap it
JeyStation=(15910 300)      # the Tamil station "Jey" (its own part; its neighbours overlap it)
VolumeAtFull=(10600 4230)   # the volume bar's knob at 100
VolumeAt30=(5070 4230)      # about three tenths along the bar
NetSpot=(11887 787)         # the "NET" hot spot
Mp3Spot=(1087 727)          # the Tamil window's "MP3" hot spot
FirstSong=(14340 120)       # the first row of the MP3 window's file list
TitleBox=(8325 5250)        # the tag panel's Title field
SaveButton=(7320 7410)      # the tag panel's Save button
MonitorExit=(5767 907)      # the network monitor's "Exit" button
AboutSpot=(2947 1747)       # the "i" hot spot
KillMe=(11887 1507)
MasterFaderTop=(1710 5070)  # the mixer's Master fader (at full volume its thumb is at the top)
MasterFaderLow=(1710 6600)  # well down its track
# A tall window's client height in pixels: its 8100 twips less the caption and the bottom edge.
# The tag panel's Save button lies in its last 20 pixels, so a click waits for the whole height.
TallClientHeight=513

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

  click_twips "$tamil" "${JeyStation[@]}"
  step "caption names the station" 20 caption_is "$tamil" "Jey Fm "
  step "sound reaches the null sink" 60 sink_heard 5
  local loud
  loud=$(sink_peak 2)
  drag_twips "$tamil" "${VolumeAtFull[@]}" "${VolumeAt30[@]}"
  step "volume at 30 quietens the sound" 20 sink_quieter_than $((loud / 2))
  screenshot "$work/playing.png"

  click_twips "$tamil" "${HeightToggle[@]}"
  step "Tamil window grows tall" 60 window_id_at_least "$tamil" 1250 "$TallClientHeight"
  screenshot "$work/tall.png"

  step "sink starts at full volume" 10 sink_volume_is 100
  drag_twips "$tamil" "${MasterFaderTop[@]}" "${MasterFaderLow[@]}"
  step "Master fader lowers the sink volume" 10 sink_volume_below 90
  drag_twips "$tamil" "${MasterFaderLow[@]}" "${MasterFaderTop[@]}"
  step "Master fader raises it again" 10 sink_volume_is 100

  xdotool windowminimize "$tamil"
  step "minimized, the Tamil window leaves the screen" 10 not_viewable "$tamil"
  step "its icon shows in the tray" 10 tray_icon_count_is 1
  xdotool mousemove --window "$(head -n1 <<<"$(tray_icons)")" 8 8 click 1
  step "the icon's menu opens" 10 popup_menu_shown
  xdotool key Down Return
  step "Restore brings the Tamil window back" 10 viewable "$tamil"
  step "its icon leaves the tray" 10 tray_icon_count_is 0

  click_twips "$tamil" "${Mp3Spot[@]}"
  step "MP3 window shows" 20 window_at_least "Mp3 Player" 400 200
  step "Tamil window hides" 10 no_window_captioned "Jey Fm "
  step "the stream stops" 20 sink_silent 1
  local mp3
  mp3=$(window_at_least "Mp3 Player" 400 200)
  play_first_song "$mp3"
  save_title_and_read_it_back "$mp3" "Journey Title"

  click_twips "$mp3" "${NetSpot[@]}"
  step "network monitor shows" 20 window_captioned_visible "Network Interfaces Information"
  step "network monitor's icon in the tray" 20 tray_icon_count_is_not 0
  click_twips "$(head -n1 <<<"$(windows_captioned "Network Interfaces Information")")" "${MonitorExit[@]}"
  step "network monitor closes" 20 no_window_captioned "Network Interfaces Information"
  step "network monitor's icon leaves the tray" 20 tray_icon_count_is 0

  click_twips "$mp3" "${AboutSpot[@]}"
  step "About window shows" 20 window_captioned_visible About
  step "snow falls in the About window" 20 window_changes "$(head -n1 <<<"$(windows_captioned About)")"

  click_twips "$mp3" "${KillMe[@]}"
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
  play_first_song "$(window_at_least "Mp3 Player" 400 200)"
  end_program
}

# The MP3 window widened to show its file list, and a click on the first song.
play_first_song() {
  click_twips "$1" "${WidenToggle[@]}"
  step "MP3 window widens" 60 window_id_at_least "$1" 1100 0
  click_twips "$1" "${FirstSong[@]}"
  step "the song's title in the MP3 window" 20 caption_is "$1" " tone_330.mp3"
  step "the song reaches the null sink" 60 sink_heard 5
}

# The tag panel of the tall MP3 window: a new title typed and saved, the box that says so
# answered, and the title read back from the file's tag.
save_title_and_read_it_back() {
  local window=$1 title=$2
  click_twips "$window" "${HeightToggle[@]}"
  step "MP3 window grows tall" 60 window_id_at_least "$window" 1100 "$TallClientHeight"
  click_twips "$window" "${TitleBox[@]}"
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "$title"
  screenshot "$work/tag.png"
  click_twips "$window" "${SaveButton[@]}"
  step "the tag is saved" 20 window_captioned_visible TUNEWELL
  xdotool windowfocus --sync "$(head -n1 <<<"$(windows_captioned TUNEWELL)")" key Return
  step "the box goes" 10 no_window_captioned TUNEWELL
  step "the file's tag holds the title" 5 file_title_is "$HOME/Music/tone_330.mp3" "$title"
}

# The title field of the file's tag: "TAG" and 30 bytes of title, blank- or zero-padded, in its
# last 128 bytes.
file_title_is() {
  [ "$("$python" -c '
import sys
tag = open(sys.argv[1], "rb").read()[-128:]
print(tag[3:33].rstrip(b"\0 ").decode("latin-1") if tag[:3] == b"TAG" else "")' "$1")" = "$2" ]
}

caption_is() { [ "$(xdotool getwindowname "$1")" = "$2" ]; }

sink_heard() { "$python" "$here/sink_sound.py" heard "$1"; }
sink_peak() { "$python" "$here/sink_sound.py" peak "$1"; }
sink_quieter_than() { (($(sink_peak 1) < $1)); }
sink_silent() { (($(sink_peak "$1") < 100)); }

# The null sink's volume in percent (both channels alike): the first channel's.
sink_volume() {
  local report
  report=$(pactl get-sink-volume nullsink) && [[ $report =~ ([0-9]+)% ]] && echo "${BASH_REMATCH[1]}"
}
sink_volume_is() { [ "$(sink_volume)" = "$1" ]; }
sink_volume_below() { local v; v=$(sink_volume) && [ -n "$v" ] && ((v < $1)); }

window_captioned_visible() { [ -n "$(windows_captioned "$1")" ]; }

# Two pictures of the window a moment apart differ.
window_changes() {
  import -display "$DISPLAY" -window "$1" "$work/before.png" &&
    sleep 0.5 && import -display "$DISPLAY" -window "$1" "$work/after.png" &&
    ! compare -metric AE "$work/before.png" "$work/after.png" null: 2>/dev/null
}

# The process this run started is gone (not even left unreaped); another copy of the program
# elsewhere on the machine is not this run's.
no_program_process() {
  [ -n "$started_program_since" ] && [ "$(process_start_time "$started_program")" != "$started_program_since" ]
}

# wmsystemtray keeps each icon as a child window of its own window. (The tree is read whole
# first, here and below: under pipefail a reader that stops early kills a writer with more to say.)
tray_icons() {
  local tray
  tray=$(awk '/\("wmsystemtray0" "wmsystemtray"\)/ { print $1; exit }' <<<"$(xwininfo -root -tree)")
  [ -n "$tray" ] && xwininfo -id "$tray" -children | awk '/^ *0x/ { print $1 }'
}
tray_icon_count() { local icons; icons=$(tray_icons) || return 1; grep -c . <<<"$icons"; }
tray_icon_count_is() { local n; n=$(tray_icon_count); [ "$n" = "$1" ]; }
tray_icon_count_is_not() { local n; n=$(tray_icon_count); [ -n "$n" ] && [ "$n" != "$1" ]; }

viewable() { grep -q "IsViewable" <<<"$(xwininfo -id "$1")"; }
not_viewable() { ! viewable "$1"; }

# A popup of the program is on the screen: a viewable window of its own that the window manager
# leaves alone, as menus are.
popup_menu_shown() {
  local id
  for id in $(xwininfo -root -children | awk '/^ *0x/ { print $1 }'); do
    grep -q '"tunewell"' <<<"$(xprop -id "$id" WM_CLASS 2>/dev/null)" || continue
    grep -q "Override Redirect State: yes" <<<"$(xwininfo -id "$id")" && viewable "$id" && return 0
  done
  return 1
}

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
