#!/usr/bin/env bash
# The selection does not outlive its page, on the real program under Xvfb: a project of two pages with
# a button each; the button of page 1 is pressed and the panel's caption box clicked, then Next Page,
# typing, Delete Object and Previous Page. Page 2's file must be as it was, and page 1's button too.
# The places clicked are those of the main window as it lays itself out at 1024 x 740.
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
mkdir -p "$home/P/Data"
# A click at a place of the main window. The program takes the main window's clicks and keys in the order
# they come, so the next step waits only where it looks at the screen or at the files.
at() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
# The sizing handles' navy pixels on the page's window, in a screenshot taken now.
handle_pixels() {
  shot "$1"
  convert "$shots/$1.png" -crop 420x320+30+60 +repage -fill black +opaque '#000080' -fill white -opaque '#000080' -format '%[fx:int(mean*w*h+0.5)]' info:
}
handles_shown() { [ "$(handle_pixels "$1")" -gt 0 ]; }
no_handles() { [ "$(handle_pixels "$1")" = 0 ]; }
page1="$home/P/Data/sys1 .esr"
page2="$home/P/Data/sys2 .esr"
button='^"obj1",1,"Button(1)"'

# Started in the project's Data folder, the project opens at once, with the tip of the day over it.
: > "$page1"
cd "$home/P/Data"
"$exe" & pid=$!
wait_for 15 window_of_size 1024x740 >/dev/null || fail "the project did not open"
main=$(window_of_size 1024x740)
tip=$(wait_for 15 window_of_size 420x220) || fail "no tip of the day"
xdotool mousemove --window "$tip" 364 188 click 1 # Close
wait_for 10 no_window_of_size 420x220 || fail "the tip of the day did not close"
at 16 93     # Insert 3D Button
at 16 562    # Insert New Page: page 1 saved, page 2 shown
wait_for 10 grep -q "$button" "$page1" || fail "page 1 was not saved with its button"
at 16 93     # a button on page 2 as well
at 162 34    # Previous Page: page 2 saved, page 1 shown
wait_for 10 grep -q "$button" "$page2" || fail "page 2 has no button"
shot two-pages
cp "$page2" "$home/page2-before"

at 101 94    # the button of page 1
at 959 128   # the panel's caption box
wait_for 10 handles_shown button-selected || fail "the button shows no handles after its press"
saved=$(stamp "$page1")
at 254 34    # Next Page: page 1 saved, page 2 shown
wait_for 10 saved_since "$page1" "$saved" || fail "Next Page did not save page 1"
wait_for 10 no_handles page-2 || fail "handles left on page 2"
xdotool type --delay 50 "XYZ"
at 138 34    # Delete Object
saved=$(stamp "$page2")
at 162 34    # Previous Page: page 2 saved again
wait_for 10 saved_since "$page2" "$saved" || fail "Previous Page did not save page 2"
shot back-on-page-1
kill "$pid"; wait "$pid" 2>/dev/null; pid=""

cmp -s "$page2" "$home/page2-before" || { diff "$home/page2-before" "$page2"; fail "page 2's file changed"; }
grep -q '^"obj1",1,"Button(1)"' "$page1" || fail "page 1's button changed"
cd /
rm -rf "$home"
echo "selection smoke passed"
INNER
chmod +x "$inner"
# Not exec: the trap removes the inner script once the run is over.
"$here/xserver.sh" "$inner" "$exe" "$session"
