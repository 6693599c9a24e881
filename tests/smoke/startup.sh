#!/usr/bin/env bash
# Start-up under Xvfb with a temporary HOME and XDG folders: the splash, then the shaped start screen
# (no key colour on screen), New Project through the real folder dialog up to the main window, the
# desktop file type, a start in a project's Data folder that opens the project at once, a second start
# there that ends at once, and a start after a crash.
# SHOTS=<folder> keeps the screenshots.
set -euo pipefail
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
session=$here/session.sh
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<'INNER'
#!/usr/bin/env bash
set -u
exe=$1
source "$2"
mkdir -p "$home/projects"
magenta_pixels() { convert "$1" -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF' -format '%[fx:int(mean*w*h+0.5)]' info:; }

cd "$home"
"$exe" & pid=$!
wait_for 10 window_of_size 351x263 >/dev/null || fail "no splash"
shot splash
wait_for 10 window_of_size 682x545 >/dev/null || fail "no start screen after the splash"
wait_for 10 no_window_of_size 351x263 || fail "the splash is still up"
start=$(window_of_size 682x545)
wait_for 10 drawn "$start" || fail "the start screen shows nothing"
shot start-screen
[ "$(magenta_pixels "$shots/start-screen.png")" = 0 ] || fail "magenta shows on screen"
for f in mime/packages/plendra.xml applications/plendra.desktop; do
  [ -f "$XDG_DATA_HOME/$f" ] || fail "missing $f"
done
grep -q '\*\.esr' "$XDG_DATA_HOME/mime/packages/plendra.xml" || fail "no glob in the MIME package"

# New Project: the name, the button, the real folder dialog.
xdotool windowfocus --sync "$start" 2>/dev/null
xdotool mousemove --window "$start" 400 90 click 1
xdotool type --delay 30 "Trip"
xdotool mousemove --window "$start" 167 175 click 1
dialog=""
find_dialog() { for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
  [ "$id" != "$start" ] && xdotool getwindowname "$id" | grep -qi 'director\|folder' && { dialog=$id; return 0; }; done; return 1; }
wait_for 10 find_dialog || fail "no folder dialog"
shot folder-dialog
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool type --delay 20 "$home/projects"
xdotool key Return
wait_for 10 test -f "$home/projects/Trip/RICHTX32.OCX" || fail "the blank project was not made"
[ -d "$home/projects/Trip/Data/sound" ] || fail "no sound folder"
wait_for 10 window_of_size 1024x740 >/dev/null || fail "no main window"
wait_for 10 no_window_of_size 682x545 || fail "the start screen is still up"
wait_for 10 drawn "$(window_of_size 1024x740)" || fail "the main window shows nothing"
shot designer
kill "$pid"; wait "$pid" 2>/dev/null

# Started in the project's Data folder, the project opens at once.
: > "$home/projects/Trip/Data/sys1 .esr"
cd "$home/projects/Trip/Data"
"$exe" & pid=$!
wait_for 10 window_of_size 351x263 >/dev/null || fail "no splash on the second start"
wait_for 10 window_of_size 1024x740 >/dev/null || fail "the project did not open at start"
window_of_size 682x545 >/dev/null && fail "the start screen showed"
wait_for 10 drawn "$(window_of_size 1024x740)" || fail "the main window shows nothing"
shot opened-at-start

# A second start there (a second double-click on a page) hands the project to the first and ends
# without a window; the first keeps it.
before=$(cd "$home/projects/Trip" && find . -type f -exec md5sum {} + | sort)
timeout 20 "$exe" & second=$!
wait "$second" || fail "the second start did not end by itself"
[ -z "$(xdotool search --pid "$second" 2>/dev/null)" ] || fail "the second start left a window"
after=$(cd "$home/projects/Trip" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the second start changed the project"
kill -0 "$pid" 2>/dev/null || fail "the first instance ended"
window_of_size 1024x740 >/dev/null || fail "the first instance's main window is gone"
ls -A "$home/projects/Trip" | grep -qi 'lock\|socket' && fail "a lock file in the project folder"
kill "$pid"; wait "$pid" 2>/dev/null

# Killed, the first leaves no lock behind: the next start opens the project.
"$exe" & pid=$!
wait_for 10 window_of_size 1024x740 >/dev/null || fail "the project did not open again"
kill -9 "$pid"; wait "$pid" 2>/dev/null
"$exe" & pid=$!
wait_for 10 window_of_size 1024x740 >/dev/null || fail "a killed instance left the project locked"
kill "$pid"; wait "$pid" 2>/dev/null
cd /
rm -rf "$home"
echo "start-up smoke passed"
INNER
chmod +x "$inner"
# Not exec: the trap removes the inner script once the run is over.
"$here/xserver.sh" "$inner" "$exe" "$session"
