#!/usr/bin/python3
"""Reads the driver's window from the accessibility bus and presses its StyleButton over the bus.

Usage: accessibility.py <application name>. Exit 0 when the StyleButton shows as a push button named by
its caption with a Press action, and Press was sent; 1 with a message otherwise.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def find_app(name, deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 20:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None, []
    return action, [action.getName(i) for i in range(action.nActions)]


def main():
    app_name = sys.argv[1]
    deadline = time.monotonic() + 30
    app = find_app(app_name, deadline)
    if app is None:
        print(f"the application {app_name!r} never showed on the accessibility bus")
        return 1
    found = {}
    while time.monotonic() < deadline:
        found = {node.name: node for node in walk(app) if node.getRoleName() == "push button"}
        if "New Project" in found and "Qt Button" in found:
            break
        time.sleep(0.2)
    for node in walk(app):
        print(f"  {node.getRoleName()!r} {node.name!r} actions={actions_of(node)[1]}")
    if "Qt Button" not in found:
        print("the Qt push button is missing: the bus shows nothing of the window")
        return 1
    if "New Project" not in found:
        print('no push button named "New Project": the StyleButton is not exposed as a button')
        return 1
    action, names = actions_of(found["New Project"])
    if "Press" not in names:
        print(f"the StyleButton offers no Press action: {names}")
        return 1
    # The driver renames the button when it is clicked: the new name must be announced on the bus.
    renamed = []
    waiting = []

    def on_name(event):
        if event.source is not None and event.source.name == "Project Opened":
            renamed.append(event)
            if waiting:
                pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    if not action.doAction(names.index("Press")):
        print("the Press action was refused")
        return 1
    print("Press sent to the StyleButton")
    # The announcement may arrive while the Press call itself waits for its answer.
    if not renamed:
        waiting.append(True)
        GLib.timeout_add_seconds(10, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
    if not renamed:
        print("the StyleButton's new caption was not announced as a name change")
        return 1
    print("the new name was announced")
    return 0


if __name__ == "__main__":
    sys.exit(main())
