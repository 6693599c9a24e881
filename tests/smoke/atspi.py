#!/usr/bin/python3
"""Reading a program from the accessibility bus as a screen reader does, for the smoke runs: the shown
nodes of an application and a wait for one of them.

As a command, for the shell runs that click by places and wait on what the program shows:
  atspi.py wait APP ROLE NAME   waits until a shown node of that role and name is there (30 s at most),
                                then prints its middle on the screen as "X Y"; exit 1 when it never shows.
  atspi.py gone APP ROLE NAME   waits until no shown node of that role and name is left (30 s at most).
"""
import sys
import time

import pyatspi

LEAVES = ("list", "table", "tree", "tree table")


def find_app(name, deadline):
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def nodes(node, depth=0, into_page=True):
    """The shown nodes under node, the node itself included. The entries of lists are not gone into:
    their texts are their names, and a list may hold thousands. Nor, unless into_page, the objects on the
    page: they are what the user put there, named by their own captions."""
    if node is None or depth > 40:
        return
    try:
        if depth > 0 and not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        role = node.getRoleName()
        leaf = role in LEAVES or (not into_page and role == "filler" and node.name == "Page")
        children = [] if leaf else list(node)
    except Exception:  # a node gone while walking
        return
    yield node
    for child in children:
        yield from nodes(child, depth + 1, into_page)


def matching(root, role, name):
    for node in nodes(root):
        try:
            if node.name == name and (role is None or node.getRoleName() == role):
                yield node
        except Exception:
            continue


def middle(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


def main(argv):
    if len(argv) != 5 or argv[1] not in ("wait", "gone"):
        print(__doc__)
        return 2
    command, app_name, role, name = argv[1:]
    deadline = time.monotonic() + 30
    app = find_app(app_name, deadline)
    if app is None:
        print("the application %r never showed on the accessibility bus" % app_name)
        return 1
    while time.monotonic() < deadline:
        found = next(matching(app, role, name), None)
        if command == "wait" and found is not None:
            try:
                print("%d %d" % middle(found))
                return 0
            except Exception:  # gone meanwhile
                pass
        if command == "gone" and found is None:
            return 0
        time.sleep(0.1)
    print("%s %r %s" % (role, name, "never showed" if command == "wait" else "stayed"), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
