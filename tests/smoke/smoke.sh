#!/usr/bin/env bash
# Starts the real program under Xvfb, waits until its window is mapped, then ends it.
set -euo pipefail
exe=$1
here=$(dirname "$(realpath "$0")")
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<'INNER'
#!/usr/bin/env bash
set -u
exe=$1
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/.config "$exe" &
pid=$!
found=""
for _ in $(seq 1 200); do
  if ! kill -0 "$pid" 2>/dev/null; then echo "plendra exited early"; exit 1; fi
  found=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
  [ -n "$found" ] && break
  sleep 0.1
done
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
rm -rf "$home"
if [ -z "$found" ]; then echo "no window of plendra was mapped"; exit 1; fi
echo "window $found mapped"
INNER
chmod +x "$inner"
# Not exec: the trap removes the inner script once the run is over.
"$here/xserver.sh" "$inner" "$exe"
