#!/usr/bin/env bash
# Runs a command under an X server of its own, a 1280 x 1024 screen of 24 bits: Xvfb picks a free display
# itself (-displayfd) and names it once it takes connections, so a run beside other X servers never races
# them for a display number. Only clients holding the run's cookie connect. The server ends with the
# command, whose status is the run's.
# xserver.sh COMMAND [ARGS...]
set -uo pipefail
work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
cookie=$(mcookie)
# The server loads every cookie of its file, whatever display it names; the clients' entry follows.
xauth -q -f "$work/auth" add :0 . "$cookie" 2>/dev/null
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth "$work/auth" 3>"$work/display" 2>"$work/server.log" &
server=$!
display=""
# The server writes the number when it is ready, or closes the pipe when it fails.
read -r display < "$work/display"
if [ -z "$display" ]; then
  echo "the X server did not start:"; cat "$work/server.log"
  exit 1
fi
xauth -q -f "$work/auth" add ":$display" . "$cookie"
export DISPLAY=":$display" XAUTHORITY="$work/auth"
"$@"
