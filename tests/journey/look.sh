# What a user sees and does, from outside the program: windows found by caption and size,
# clicks at a window's own places given in twips (15 to a pixel), screenshots. Sourced by
# journey.sh.

# wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds or the time is up.
wait_for() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  while ((SECONDS < deadline)); do
    "$@" 2>/dev/null && return 0
    sleep 0.2
  done
  echo "not within ${limit} s: $what" >&2
  return 1
}

screenshot() { import -display "$DISPLAY" -window root "$1" 2>/dev/null; }

# The visible top-level windows whose caption is exactly CAPTION, one id a line.
windows_captioned() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }

# size_of WINDOW: "WIDTHxHEIGHT" in pixels.
size_of() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}"
}

# window_sized CAPTION WIDTHxHEIGHT: prints the id of the visible window with that caption and
# exactly that client size; fails when there is none.
window_sized() {
  local id
  for id in $(windows_captioned "$1"); do
    [ "$(size_of "$id")" = "$2" ] && { echo "$id"; return 0; }
  done
  return 1
}

# window_at_least CAPTION MIN_WIDTH MIN_HEIGHT: the id of a visible window with that caption at
# least that large.
window_at_least() {
  local id size
  for id in $(windows_captioned "$1"); do
    size=$(size_of "$id")
    ((${size%x*} >= $2 && ${size#*x} >= $3)) && { echo "$id"; return 0; }
  done
  return 1
}

no_window_captioned() { [ -z "$(windows_captioned "$1")" ]; }

px() { echo $(($1 / 15)); }

# click_twips WINDOW X Y: a left click at the window's own place X, Y in twips.
click_twips() {
  xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" click 1
}

# drag_twips WINDOW X1 Y1 X2 Y2: presses the left button at one place and lets go at another.
drag_twips() {
  xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" mousedown 1 \
    mousemove --window "$1" "$(px "$4")" "$(px "$5")" sleep 0.2 mouseup 1
}

# process_start_time PID: when the process started (clock ticks after boot); fails when none
# has that id.
process_start_time() {
  local stat fields
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
  stat=${stat##*) }    # the fields after the command name, which may hold blanks
  read -ra fields <<<"$stat"
  echo "${fields[19]}"  # field 22 of the whole line
}
