#!/usr/bin/env bash
# The small windows belong to the main window, on the real program under Xvfb with a window manager: the
# project settings, the folder chooser, the tip of the day, the text editor, the background sound
# library, the cursor window and the information screen from the About item. Each, shown twice, is a
# dialog whose WM_TRANSIENT_FOR names the main window, opens over the main window, stays above it after a
# click on the page and is hidden with it while it is minimised. The places clicked are those of the main
# window as it lays itself out at 1024 x 740. Publish, the button gallery and About, opened while the
# text editor is up, stand above it and take the keys. SHOTS=<folder> keeps the screenshots.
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
command -v openbox >/dev/null || { echo "SKIP: no window manager"; rm -rf "$home"; exit 77; }
mkdir -p "$home/P/Data"
: > "$home/P/Data/sys1 .esr"
# A click at a place of the main window. The program takes the main window's clicks and keys in the order
# they come, so the next step waits only where it looks at another window or at the screen.
at() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
# A window by its title, or by its size (WIDTHxHEIGHT) where the title is the main window's too.
named() {
  case $1 in
    [0-9]*x[0-9]*) window_of_size "$1" ;;
    *) xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n1 ;;
  esac
}
gone() { [ -z "$(named "$1")" ]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
# The window's owner and type as the window manager reads them; it lies over the main window, stays
# above it after a click on the page, and goes and comes back with it.
owned() { # title-or-size shot
  local w owner type X Y WIDTH HEIGHT SCREEN cx cy
  w=$(wait_for 10 named "$1" >/dev/null && named "$1") || fail "\"$1\" did not show"
  owner=$(xprop -id "$w" WM_TRANSIENT_FOR)
  type=$(xprop -id "$w" _NET_WM_WINDOW_TYPE)
  echo "$1: $owner"
  echo "$1: $type"
  [ "${owner##* }" = "$(printf '0x%x' "$main")" ] || fail "\"$1\" is not owned by the main window"
  case $type in *_NET_WM_WINDOW_TYPE_DIALOG*) ;; *) fail "\"$1\" is no dialog" ;; esac
  eval "$(xdotool getwindowgeometry --shell "$w")"
  cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
  eval "$(xdotool getwindowgeometry --shell "$main")"
  [ "$cx" -ge "$X" ] && [ "$cx" -lt $((X + WIDTH)) ] && [ "$cy" -ge "$Y" ] && [ "$cy" -lt $((Y + HEIGHT)) ] ||
    fail "\"$1\" opened beside the main window"
  # A click on the work area, beside the page, once the window manager has taken it (focus and raise).
  at 600 600
  window_manager_caught_up || fail "the window manager did not answer"
  local stack
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' | sed 's/^0x0*/0x/')
  [ "$(printf '%s\n' "$stack" | grep -n "^$(printf '0x%x' "$w")\$" | cut -d: -f1)" -gt \
    "$(printf '%s\n' "$stack" | grep -n "^$(printf '0x%x' "$main")\$" | cut -d: -f1)" ] ||
    fail "\"$1\" went below the main window"
  shot "$2"
  xdotool windowminimize --sync "$main"
  wait_for 5 hidden "$w" || fail "\"$1\" stayed on screen with the main window minimised"
  xdotool windowactivate --sync "$main" 2>/dev/null
  wait_for 5 viewable "$w" || fail "\"$1\" did not come back with the main window"
  xdotool windowactivate --sync "$w" key alt+F4
  wait_for 10 gone "$1" || fail "\"$1\" did not close"
}
# An item of the Help menu, by the keys from the menu's top: Up reaches the last item. The keys go to the
# menu the click opens, whenever it shows: the program takes them after the click.
help_item() { at 256 7; xdotool key "$@" Return; }

cd "$home/P/Data"
"$exe" & pid=$!
wait_for 15 window_of_size 1024x740 >/dev/null || fail "the project did not open"
main=$(window_of_size 1024x740)
# The tip of the day, as the main window shows it at start.
owned "Tip of the Day" tip-0
at 16 354 # Insert File List Tool
at 60 100 # the file list: the panel shows its folder row
for round in 1 2; do
  at 381 34   # Project Setting
  owned "Project Setting.." "settings-$round"
  at 1006 170 # the folder row's choose button
  owned "Select Folder" "folder-$round"
done
at 16 171 # Insert Label
for round in 1 2; do
  help_item Down Down Down # "Tip of the Day"
  owned "Tip of the Day" "tip-$round"
  at 60 88    # the label: the panel shows its caption row
  at 1008 128 # the caption row's editor button
  owned "Multiline Text Editor" "editor-$round"
  at 407 34 # Change Control Cursor
  owned "Change Control Cursor" "cursor-$round"
  at 300 300 # the bare page: the panel shows the page's rows
  at 989 220 # the background sound row's choose button
  owned "Background Sound" "sound-$round"
  help_item Up # "About"
  owned 480x300 "about-$round" # "Plendra", as the main window is titled
done
# The modal windows the main window opens while the text editor is up stand above the editor, which keeps
# itself on top of every window, and take the keys: Publish from the File menu, the button gallery from
# "Custom Button" and About. The key that closes each goes to whatever window has the keys.
position() { # window stacking-list
  printf '%s\n' "$2" | grep -n "^$(printf '0x%x' "$1")\$" | cut -d: -f1
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
above_editor() { # title-or-size shot
  local w stack
  w=$(wait_for 10 named "$1" >/dev/null && named "$1") || fail "\"$1\" did not show"
  window_manager_caught_up || fail "the window manager did not answer"
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' | sed 's/^0x0*/0x/')
  echo "$1 over the editor: $(position "$w" "$stack") above $(position "$editor" "$stack")"
  [ "$(position "$w" "$stack")" -gt "$(position "$editor" "$stack")" ] ||
    fail "\"$1\" opened beneath the text editor"
  wait_for 5 active "$w" || fail "\"$1\" does not take the keys"
  shot "$2"
  xdotool key alt+F4
  wait_for 10 gone "$1" || fail "\"$1\" did not close"
}
at 60 88    # the label
at 1008 128 # the caption row's editor button
editor=$(wait_for 10 named "Multiline Text Editor" >/dev/null && named "Multiline Text Editor") ||
  fail "the text editor did not show"
for round in 1 2; do
  at 20 7; xdotool key Up Up Return # File, "Make EXE File (Packing in one File)"
  above_editor "Plendra Packing Publish" "publish-over-editor-$round"
  at 16 119 # Custom Button
  above_editor "Buttons" "gallery-over-editor-$round"
  help_item Up # "About"
  above_editor 480x300 "about-over-editor-$round"
done
kill "$pid"; wait "$pid" 2>/dev/null; pid=""
cd /
rm -rf "$home"
echo "owners smoke passed"
INNER
chmod +x "$inner"
# Not exec: the trap removes the inner script once the run is over.
"$here/xserver.sh" "$inner" "$exe" "$session"
