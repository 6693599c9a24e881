#!/usr/bin/python3
"""Walks the whole program on the accessibility bus, as a screen reader meets it, and lists every node it
could not name: a shown node that takes the focus or offers an action and has no name, or that is named
by the program's inner name of a control or group ("Frame3").

Usage: names.py <application name>. The program runs a project; the walk drives it over the bus (presses,
menu items, typed text) and with the pointer (a press on the page), through the main window and its child
windows, each kind of page object selected, the Action tab, the project settings' tabs, the cursor window,
the tip of the day, the information screen, the text editor, the background sound library, the
gradient-label dialog, and the start screen and each step of the wizard. Exit 0 when nothing is listed.
"""
import re
import subprocess
import sys
import time

import pyatspi

INNER = re.compile(
    r"^(Frame|Text|Combo|Command|Label|Picture|Image|Option|Check|StyleButton|ActiveButton|TolvekButton)\d+$")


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
        leaf = role in ("list", "table", "tree", "tree table") or (
            not into_page and role == "filler" and node.name == "Page")
        children = [] if leaf else list(node)
    except Exception:  # a node gone while walking
        return
    yield node
    for child in children:
        yield from nodes(child, depth + 1, into_page)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None, []
    return action, [action.getName(i) for i in range(action.nActions)]


def path(node):
    names = []
    while node is not None and node.getRoleName() != "application":
        names.append("%s %r" % (node.getRoleName(), node.name))
        node = node.parent
    return " / ".join(reversed(names))


class Walk:
    def __init__(self, app):
        self.app = app
        self.found = {}

    def audit(self, stage):
        """Notes the nodes a reader could not name, in the state the program is in now."""
        print("walking: " + stage, flush=True)
        time.sleep(0.4)
        for node in nodes(self.app, into_page=False):
            try:
                state = node.getState()
                name = (node.name or "").strip()
                _, names = actions(node)
            except Exception:
                continue
            interactive = state.contains(pyatspi.STATE_FOCUSABLE) or bool(names)
            if (interactive and not name) or INNER.match(name):
                self.found.setdefault(path(node), "%s; actions %s" % (stage, names))

    def find(self, name, role=None, timeout=5, within=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for node in nodes(within or self.app):
                try:
                    if node.name == name and (role is None or node.getRoleName() == role):
                        return node
                except Exception:
                    continue
            time.sleep(0.2)
        raise LookupError("no shown %s named %r" % (role or "node", name))

    def act(self, name, role=None, action=None):
        node = self.find(name, role)
        obj, names = actions(node)
        wanted = action or next((a for a in ("Press", "click", "Toggle", "ShowMenu") if a in names), None)
        if wanted is None:
            raise LookupError("%r offers no action: %s" % (name, names))
        obj.doAction(names.index(wanted))
        time.sleep(0.4)
        return node

    def menu(self, menu, item):
        self.act(menu)
        self.act(item, "menu item")

    def type_into(self, name, text, within=None):
        node = self.find(name, "text", within=within)
        node.queryEditableText().setTextContents(text)
        time.sleep(0.4)

    @staticmethod
    def key(*keys):
        subprocess.run(["xdotool", "key", *keys], check=False)
        time.sleep(0.6)

    def click_on(self, name, role=None, dx=8, dy=8):
        """A press of the pointer at the top left of a node, where the page's new objects lie."""
        x, y, _, _ = self.find(name, role).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + dx), str(y + dy), "click", "1"], check=False)
        time.sleep(0.8)

    def close_window(self, title, role=None):
        self.find(title, role)
        self.key("alt+F4")


TOOLS = ["Insert 3D Button (XP )", "Insert Option Button", "Insert Normal  Label ", "Insert Gradient Label",
         "Insert Label Linke", "Insert Hot Spot", "Insert Text Box", "Insert  Scroll Text", "Insert RTF Tool",
         "Insert File List Tool", "Insert Shape", "Insert Picture Tool", "Insert Gif image tool",
         "Insert Macromedia  Flash Tool", "Insert Web tool", "Insert New Timer tool"]


def drive(walk):
    walk.audit("start, with the tip of the day")
    walk.act("Close", "push button")
    walk.audit("the main window")
    for tool in TOOLS:
        walk.act(tool, "push button")
        walk.click_on("Page", "filler")  # the new object, at the page's top left
        walk.audit("selected after " + tool)
    walk.act("Action", "page tab")
    walk.audit("the Action tab")
    walk.act("Properties", "page tab")

    walk.act("Insert Normal  Label ", "push button")
    walk.click_on("Page", "filler")
    walk.act("Advanced Text", "push button")
    walk.audit("the text editor")
    walk.act("Cancel", "push button")

    walk.act("Change Control Cursor", "push button")
    walk.audit("the cursor window")
    walk.close_window("Change Control Cursor")

    walk.act("Project Setting", "push button")
    for tab in ("Disply Setting", "Intro Video", " Sound"):
        walk.act(tab, "page tab")
        walk.audit("project settings, " + tab)
    walk.close_window("Project Setting..")

    walk.click_on("Page", "filler", dx=300, dy=250)  # the bare page
    walk.act("Select Background sound", "push button")
    walk.audit("the background sound library")
    walk.close_window("Background Sound")

    walk.menu("Help", "Tip of the Day")
    walk.audit("the tip of the day")
    walk.act("Close", "push button")
    walk.menu("Help", "About")
    walk.audit("the information screen")
    walk.act("OK", "push button")

    # The start screen, and the wizard behind its access code.
    # By its shortcut: the item's action over the bus would answer only once the question it asks is.
    walk.key("ctrl+n")
    walk.act("No", "push button")
    walk.audit("the start screen")
    start = walk.find("Plendra", "filler")  # the start screen, not the main window's frame
    walk.type_into("Project Name", "gently tug on rope now 7316", within=start)
    walk.act("Wizard", "push button")
    walk.audit("the wizard's welcome")
    for step in range(1, 7):
        if step == 3:
            walk.type_into("CD Folder", sys.argv[2] if len(sys.argv) > 2 else "/tmp")
        if step == 5:
            walk.act("style1", "push button")  # a menu style: the wizard goes on from there
        walk.act("Next", "push button")
        walk.audit("wizard step %d" % step)


def main():
    app = find_app(sys.argv[1], time.monotonic() + 30)
    if app is None:
        print("the application %r never showed on the accessibility bus" % sys.argv[1])
        return 1
    walk = Walk(app)
    try:
        drive(walk)
    except LookupError as missing:
        print("the walk could not go on: %s" % missing)
        for node in nodes(app):
            try:
                print("  %s" % path(node))
            except Exception:
                pass
        return 1
    for where, stage in sorted(walk.found.items()):
        print("unnamed: %s  [%s]" % (where, stage))
    print("%d unnamed nodes" % len(walk.found))
    return 1 if walk.found else 0


if __name__ == "__main__":
    sys.exit(main())
