#!/usr/bin/env bash
# Shows the accessibility driver under Xvfb with a session bus and the accessibility bus, reads it from the
# bus with pyatspi and presses its StyleButton there; passes when the driver reports that button's Click.
# Exits 77 (skipped) only when the accessibility bus cannot be started here.
set -euo pipefail
driver=$1
here=$(cd "$(dirname "$0")" && pwd)
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<'INNER'
#!/usr/bin/env bash
set -u
driver=$1
script=$2
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The accessibility bus is started on demand through the session bus.
source "$3"
if ! address=$(accessibility_bus_address); then
  echo "SKIPPED: the accessibility bus (org.a11y.Bus) could not be started on the session bus"
  exit 77
fi
echo "accessibility bus at $address"

HOME=$work XDG_CONFIG_HOME=$work/.config XDG_RUNTIME_DIR=$work QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_QPA_PLATFORM=xcb "$driver" > "$work/driver.log" 2>&1 &
pid=$!
for _ in $(seq 1 200); do
  grep -q '^ready$' "$work/driver.log" && break
  if ! kill -0 "$pid" 2>/dev/null; then echo "the driver exited early:"; cat "$work/driver.log"; exit 1; fi
  sleep 0.1
done
if ! grep -q '^ready$' "$work/driver.log"; then echo "the driver never showed its window"; exit 1; fi

# Debian's own Python: python3-pyatspi installs there, whatever python3 comes first on PATH.
if ! timeout 60 /usr/bin/python3 "$script" plendra-accessibility-driver; then
  echo "driver output:"; cat "$work/driver.log"
  exit 1
fi
for _ in $(seq 1 100); do
  grep -q '^Click New Project$' "$work/driver.log" && break
  sleep 0.1
done
echo "driver output:"; cat "$work/driver.log"
if ! grep -q '^Click New Project$' "$work/driver.log"; then
  echo "the Press sent over the bus did not click the StyleButton"; exit 1
fi
if [ "$(grep -c '^Click ' "$work/driver.log")" != 1 ]; then
  echo "the Press clicked more than once, or clicked another button"; exit 1
fi
echo "the StyleButton was pressed over the accessibility bus"
INNER
chmod +x "$inner"
# Not exec: the trap removes the inner script once the run is over.
"$here/xserver.sh" dbus-run-session -- "$inner" "$driver" "$here/accessibility.py" "$here/a11ybus.sh"
