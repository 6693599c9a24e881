# Sourced by the smoke runs inside their X server: a temporary HOME with its XDG folders, a window manager
# where one is installed, and the helpers the runs share. The caller sets `pid` to the program's process.
# The runs wait on conditions (a window mapped, a window manager running), never on time alone.
home=$(mktemp -d)
shots=${SHOTS:-$home/shots}
mkdir -p "$shots" "$home/run"
chmod 700 "$home/run"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
pid=""
fail() { echo "FAIL: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"; exit 1; }
shot() { import -window root "$shots/$1.png" 2>/dev/null; }
# The visible window of the program that has the given size.
window_of_size() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $1\$"; then echo "$id"; return 0; fi
  done
  return 1
}
no_window_of_size() { ! window_of_size "$1" >/dev/null; }
# The window shows what it draws: its part of the screen is not all of one colour.
drawn() { # window-id
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  [ -n "${WIDTH:-}" ] || return 1
  [ "$(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format '%[fx:standard_deviation>0]' \
    info: 2>/dev/null)" = 1 ]
}
# The time a file was last replaced (a save writes a new file and renames it over the old one).
stamp() { stat -c '%i %y' "$1" 2>/dev/null; }
saved_since() { [ "$(stamp "$1")" != "$2" ]; } # file stamp
# The window manager has handled every event that came before: it has answered a request sent after them
# (one more desktop, then the number as it was).
desktops_are() { [ "$(xdotool get_num_desktops 2>/dev/null)" = "$1" ]; }
window_manager_caught_up() {
  local n
  n=$(xdotool get_num_desktops 2>/dev/null) || return 1
  xdotool set_num_desktops $((n + 1)) && wait_for 10 desktops_are $((n + 1)) &&
    xdotool set_num_desktops "$n" && wait_for 10 desktops_are "$n"
}
# Runs the command until it succeeds, at most about `seconds` seconds of tries.
wait_for() { # seconds command...
  local n=$(( $1 * 10 )); shift
  for _ in $(seq 1 "$n"); do "$@" && return 0; sleep 0.1; done
  return 1
}
# A window manager, as on a desktop: frames, title bars and stacking are its. It runs once it has named
# itself on the root window.
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# On a busy machine its first connection is sometimes refused and it ends at once: it is started again,
# a few times at most.
if command -v openbox >/dev/null; then
  wm_settled() { window_manager_runs || ! kill -0 "$wm" 2>/dev/null; }
  for _ in 1 2 3; do
    openbox >"$home/openbox.log" 2>&1 &
    wm=$!
    wait_for 30 wm_settled
    window_manager_runs && break
  done
  window_manager_runs || { cat "$home/openbox.log"; fail "the window manager did not start"; }
fi
