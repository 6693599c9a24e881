# Sourced by the runs that read the program from the accessibility bus, inside their session bus.
# Prints the bus's address once it has started on demand; fails when it cannot be started here.
accessibility_bus_address() {
  local address=""
  for _ in $(seq 1 50); do
    address=$(timeout 5 dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)
    [ -n "$address" ] && { echo "$address"; return 0; }
    sleep 0.2
  done
  return 1
}
