#!/usr/bin/env bash
# The project settings and the folder chooser belong to the main window, on the real program under Xvfb
# with a window manager: each, shown twice, is a dialog whose WM_TRANSIENT_FOR names the main window,
# and a click on the page leaves it above the main window. The places clicked are those of the main
# window as it lays itself out at 1024 x 740. SHOTS=<folder> keeps the screenshots.
set -euo pipefail
exe=$(realpath "$1")
session=$(dirname "$(realpath "$0")")/session.sh
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<'INNER'
#!/usr/bin/env bash
set -u
exe=$1
source "$2"
command -v openbox >/dev/null || { echo "SKIP: no window manager"; rm -rf "$home"; exit 77; }
mkdir -p "$home/P/Data"
: > "$home/P/Data/sys1 .esr"
at() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.5; }
named() { xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n1; }
gone() { [ -z "$(named "$1")" ]; }
# The window's owner and type as the window manager reads them; it stays above the main window after a
# click on the page.
owned() { # title shot
  local w owner type
  w=$(wait_for 10 named "$1" >/dev/null && named "$1") || fail "\"$1\" did not show"
  owner=$(xprop -id "$w" WM_TRANSIENT_FOR)
  type=$(xprop -id "$w" _NET_WM_WINDOW_TYPE)
  echo "$1: $owner"
  echo "$1: $type"
  [ "${owner##* }" = "$(printf '0x%x' "$main")" ] || fail "\"$1\" is not owned by the main window"
  case $type in *_NET_WM_WINDOW_TYPE_DIALOG*) ;; *) fail "\"$1\" is no dialog" ;; esac
  at 600 600 # the work area, beside the page
  local stack
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' | sed 's/^0x0*/0x/')
  [ "$(printf '%s\n' "$stack" | grep -n "^$(printf '0x%x' "$w")\$" | cut -d: -f1)" -gt \
    "$(printf '%s\n' "$stack" | grep -n "^$(printf '0x%x' "$main")\$" | cut -d: -f1)" ] ||
    fail "\"$1\" went below the main window"
  shot "$2"
  xdotool windowactivate --sync "$w" key alt+F4
  wait_for 10 gone "$1" || fail "\"$1\" did not close"
}

cd "$home/P/Data"
"$exe" & pid=$!
wait_for 15 window_of_size 1024x740 >/dev/null || fail "the project did not open"
main=$(window_of_size 1024x740)
if tip=$(wait_for 5 window_of_size 420x220); then
  xdotool mousemove --window "$tip" 364 188 click 1
  sleep 0.5
fi
at 16 354 # Insert File List Tool
at 60 100 # the file list: the panel shows its folder row
for round in 1 2; do
  at 381 34   # Project Setting
  owned "Project Setting.." "settings-$round"
  at 1006 170 # the folder row's choose button
  owned "Select Folder" "folder-$round"
done
kill "$pid"; wait "$pid" 2>/dev/null; pid=""
cd /
rm -rf "$home"
echo "owners smoke passed"
INNER
chmod +x "$inner"
# Not exec: the trap removes the inner script once the run is over.
xvfb-run -a -s "-screen 0 1280x1024x24" "$inner" "$exe" "$session"
