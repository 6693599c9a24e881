#!/usr/bin/env bash
# The whole program on the accessibility bus, under Xvfb with a window manager, a session bus and the
# accessibility bus: names.py walks every window as a screen reader meets it and lists every node it
# could not name, every window that does not read as a frame or dialog, and every control of its table
# missing; passes when there is none. Exits 77 (skipped) only when the accessibility bus cannot be
# started.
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
# As a screen reader does when it starts: the desktop's accessibility switched on.
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
mkdir -p "$home/P/Data" "$home/Wizard CD"
: > "$home/P/Data/sys1 .esr"
cd "$home/P/Data"
"$exe" > "$home/program.log" 2>&1 & pid=$!
wait_for 15 window_of_size 1024x740 >/dev/null || { cat "$home/program.log"; fail "the project did not open"; }
# Debian's own Python: python3-pyatspi installs there, whatever python3 comes first on PATH.
timeout 600 /usr/bin/python3 "$script" Plendra "$home/Wizard CD"
result=$?
[ "$result" = 124 ] && echo "FAIL: the walk did not end within 600 s"
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""
cd /
rm -rf "$home"
exit $result
INNER
chmod +x "$inner"
# Not exec: the trap removes the inner script once the run is over.
"$here/xserver.sh" dbus-run-session -- "$inner" "$exe" "$here/names.py" "$here/session.sh" "$here/a11ybus.sh"
