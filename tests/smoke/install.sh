#!/usr/bin/env bash
# Installs the build into a temporary prefix whose path holds a blank, as a package would lay it out,
# checks the launcher, the menu entry, the icon and the MIME package, opens a page file through the
# installed entry with gio and with xdg-open, starts the program from the launcher under Xvfb, and opens
# the page file again through the entry the program wrote for the user; then once more after a start by
# the program's own path with the launchers off PATH, where the entry runs a link in the user's data
# folder. xdg-open outside a recognised desktop runs the first word of an entry's command.
# install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
here=$(dirname "$(realpath "$0")")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/Plendra Install"
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ -L "$prefix/bin/plendra" ] || fail "no bin/plendra link"
[ "$(realpath "$prefix/bin/plendra")" = "$(realpath "$prefix/lib/plendra/plendra")" ] || fail "bin/plendra points elsewhere"
[ -x "$prefix/bin/plendra" ] || fail "bin/plendra cannot be run"
[ -x "$prefix/bin/plendra-open" ] || fail "bin/plendra-open cannot be run"
entry=$(ls "$prefix"/share/applications/*.desktop)
desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
grep -q '^NoDisplay=true' "$entry" && fail "the menu entry is hidden"
grep -q '^MimeType=\(.*;\)\?application/x-plendra;' "$entry" || fail "the menu entry names no page type"
grep -q '^Exec=.*%f' "$entry" || fail "the menu entry takes no file"
# Launchers that split the command at blanks take no quotes.
grep '^Exec=' "$entry" | grep -q "[\"']" && fail "the menu entry's command is quoted"
for size in 48x48/apps/plendra.png 48x48/mimetypes/application-x-plendra.png; do
  [ "$(identify -format '%m %wx%h' "$prefix/share/icons/hicolor/$size")" = "PNG ${size%%/*}" ] || fail "icon $size"
done
XDG_DATA_DIRS=$prefix/share update-mime-database "$prefix/share/mime" >/dev/null
# As a package's installation does: the entries' MIME types indexed for the desktop.
update-desktop-database "$prefix/share/applications"
grep -q '^[0-9]*:application/x-plendra:\*\.esr' "$prefix/share/mime/globs2" || fail "no *.esr in the MIME database"
# Installing again over the same tree works (the link is replaced).
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

inner=$prefix/run.sh
cat > "$inner" <<'INNER'
#!/usr/bin/env bash
set -u
prefix=$(realpath "$1")
home=$(mktemp -d)
mkdir -p "$home/run"; chmod 700 "$home/run"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
cd "$home"

# Opens a page file as a desktop does (the rest of the arguments: the opening command) and waits for the
# main window: the program must run in the page file's folder, where it finds its project. The program
# is then ended.
opens_project() { # page-file command...
  local page=$1 main="" opened="" id cwd
  shift
  "$@" "$page" >"$home/open.log" 2>&1 &
  for _ in $(seq 1 150); do
    for id in $(xdotool search --onlyvisible --classname plendra 2>/dev/null); do
      xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 1024x740$' && main=$id
    done
    [ -n "$main" ] && break
    sleep 0.1
  done
  opened=$(xdotool getwindowpid "$main" 2>/dev/null)
  cwd=""
  [ -n "$opened" ] && cwd=$(readlink "/proc/$opened/cwd")
  [ -n "$opened" ] && { kill "$opened" 2>/dev/null; while kill -0 "$opened" 2>/dev/null; do sleep 0.1; done; }
  if [ -z "$main" ]; then echo "FAIL: $* did not open the project of $page:"; cat "$home/open.log"; return 1; fi
  if [ "$cwd" != "$(dirname "$page")" ]; then echo "FAIL: $* started the program in $cwd"; return 1; fi
  echo "$*: the project of $page opened"
}

# A page file in a project's Data folder, opened as a file manager opens it, before the program has
# ever run for this user: the installed entry is the one handler, and the project opens. The project's
# path holds blanks and a letter beyond ASCII; xdg-open outside a recognised desktop reads the entry
# itself, splitting its command at blanks.
export XDG_DATA_DIRS=$prefix/share PATH=$prefix/bin:$PATH
unset XDG_CURRENT_DESKTOP
# The project is a copy of an installed sample: its page file has content, by which the type is known
# (an empty file is plain text to the desktop).
project="$home/Mein Büro/Trip 1"
template=$(ls -d "$prefix"/lib/plendra/smp/*/ | head -n1)
mkdir -p "$home/Mein Büro"
cp -r "$template" "$project"
[ -f "$project/Data/sys1 .esr" ] || { echo "FAIL: no page file in the sample $template"; rm -rf "$home"; exit 1; }
handlers=$(gio mime application/x-plendra 2>&1)
if ! printf '%s\n' "$handlers" | grep -q '^Default application.*plendra-designer\.desktop' ||
   [ "$(printf '%s\n' "$handlers" | grep -o '[^[:space:]]*\.desktop' | sort -u | wc -l)" != 1 ]; then
  echo "FAIL: the installed entry is not the page type's one handler: $handlers"; rm -rf "$home"; exit 1
fi
opens_project "$project/Data/sys1 .esr" gio open || { rm -rf "$home"; exit 1; }
opens_project "$project/Data/sys1 .esr" xdg-open || { rm -rf "$home"; exit 1; }
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# Starts the program (the rest of the arguments) and waits until its window shows and the file type is
# registered for this user with the icon of the program folder, the entry running the opener by `word`,
# and the entry indexed for its type (update-desktop-database has run). The program is then ended.
registers() { # word program...
  local word=$1 pid ok=""
  shift
  "$@" >"$home/program.log" 2>&1 & pid=$!
  local entry="$XDG_DATA_HOME/applications/plendra.desktop"
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    if [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] &&
       [ -f "$XDG_DATA_HOME/icons/hicolor/48x48/apps/plendra.png" ] &&
       grep -qxF "TryExec=$word" "$entry" 2>/dev/null && grep -qxF "Exec=$word %f" "$entry" &&
       grep -q '^application/x-plendra=\(.*;\)\?plendra\.desktop;' \
         "$XDG_DATA_HOME/applications/mimeinfo.cache" 2>/dev/null; then ok=1; break; fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  if [ -z "$ok" ]; then
    echo "FAIL: $* did not register the file type running $word:"; cat "$home/program.log"
    [ -f "$entry" ] && cat "$entry"
    return 1
  fi
  # The entry the program wrote for this user now comes first.
  if [ "$(xdg-mime query default application/x-plendra)" != plendra.desktop ]; then
    echo "FAIL: the per-user entry is not the handler: $(xdg-mime query default application/x-plendra)"
    return 1
  fi
  echo "$*: the file type is registered, its entry runs $word"
}

# Started from the launcher on PATH, the program names the opener as the installed entry does.
registers plendra-open plendra || { rm -rf "$home"; exit 1; }
opens_project "$project/Data/sys1 .esr" xdg-open || { rm -rf "$home"; exit 1; }
opens_project "$project/Data/sys1 .esr" gio open || { rm -rf "$home"; exit 1; }
# Started by its own path with no launcher on PATH, it runs the opener through a link of this user's.
export PATH=${PATH#"$prefix/bin:"}
command -v plendra-open >/dev/null && { echo "FAIL: the launchers are still on PATH"; rm -rf "$home"; exit 1; }
link="$XDG_DATA_HOME/plendra/plendra-open"
registers "$link" "$prefix/lib/plendra/plendra" || { rm -rf "$home"; exit 1; }
[ "$(realpath "$link")" = "$prefix/lib/plendra/plendra-open" ] || { echo "FAIL: $link leads elsewhere"; rm -rf "$home"; exit 1; }
opens_project "$project/Data/sys1 .esr" xdg-open || { rm -rf "$home"; exit 1; }
opens_project "$project/Data/sys1 .esr" gio open || { rm -rf "$home"; exit 1; }
rm -rf "$home"
INNER
chmod +x "$inner"
"$here/xserver.sh" "$inner" "$prefix"
echo "install smoke passed"
