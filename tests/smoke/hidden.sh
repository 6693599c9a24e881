#!/usr/bin/env bash
# Hidden controls pressed over the accessibility bus do nothing (hidden.py): the start screen hidden by an
# open from it and the main menu and bar in the menu bar editor's mode, in one run; the hidden bars of a
# project opened locked, in another. Under Xvfb with a window manager, a session bus and the accessibility
# bus. Exits 77 (skipped) only when the accessibility bus cannot be started.
set -euo pipefail
exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<'INNER'
#!/usr/bin/env bash
set -u
exe=$1
script=$2
source "$3"
source "$4"
if ! accessibility_bus_address >/dev/null; then
  echo "SKIPPED: the accessibility bus (org.a11y.Bus) could not be started on the session bus"
  rm -rf "$home"; exit 77
fi
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
run() { # folder mode page [password]
  cd "$1"
  "$exe" > "$home/program.log" 2>&1 & pid=$!
  wait_for 15 window_of_size 1024x740 >/dev/null || { cat "$home/program.log"; fail "the project did not open"; }
  timeout 300 /usr/bin/python3 "$script" Plendra "${@:2}"
  local result=$?
  [ "$result" = 124 ] && echo "FAIL: the walk did not end within 300 s"
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; result=1; }
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""
  cd /
  return $result
}
mkdir -p "$home/P/Data" "$home/L/Data"
: > "$home/P/Data/sys1 .esr"
# A page whose password is "7", as the program stores it.
printf '"Form","P**wa****wa****wa**",16777215,10,20,6000,8000,900,700,"0","##wa##69068","","",,\r\n' \
  > "$home/L/Data/sys1 .esr"
run "$home/P/Data" open "$home/P/Data/sys1 .esr"; first=$?
run "$home/L/Data" locked "$home/L/Data/sys1 .esr" 7; second=$?
rm -rf "$home"
[ "$first" = 0 ] && [ "$second" = 0 ]
INNER
chmod +x "$inner"
"$here/xserver.sh" dbus-run-session -- "$inner" "$exe" "$here/hidden.py" "$here/session.sh" "$here/a11ybus.sh"
