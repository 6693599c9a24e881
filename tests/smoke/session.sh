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
# Runs the command until it succeeds, at most about `seconds` seconds of tries.
wait_for() { # seconds command...
  local n=$(( $1 * 10 )); shift
  for _ in $(seq 1 "$n"); do "$@" && return 0; sleep 0.1; done
  return 1
}
# A window manager, as on a desktop: frames, title bars and stacking are its. It runs once it has named
# itself on the root window.
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wait_for 30 window_manager_runs || fail "the window manager did not start"
fi
