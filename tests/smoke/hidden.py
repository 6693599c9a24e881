#!/usr/bin/python3
"""A reader reaches only what a pointer could: controls that are not shown, pressed over the accessibility
bus, do nothing. The program runs a project; the walk presses, as a screen reader may, controls of windows
and bars that are hidden:

  open     the start screen hidden by its own Open Project (a label added to the project, not saved): its
           "Exit" and "Open Project";
  editor   the menu bar editor standing in the main window's place: the main menu's File > "Open Project"
           and the main bar's "Publish your Project";
  locked   a project whose page has a password, opened locked: the hidden main and tools bars' "Insert 3D
           Button (XP )", "Save Project" and "Project Setting".

Each hidden press runs in turn before the next press over the bus, so a press that then shows what it opens
proves the earlier ones have run. Nothing they could open may show, the program runs on, and the project's
page file stays as it was.

Usage: hidden.py <application name> open|locked <the project's page file> [<the password>]
Exit 0 when nothing happened.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
from atspi import find_app, nodes  # noqa: E402

WAIT = 20


def every_node(node, depth=0):
    """Every node under node, shown or not, as a reader walking the tree meets it."""
    if node is None or depth > 40:
        return
    try:
        children = list(node) if node.getRoleName() not in ("list", "table", "tree") else []
    except Exception:
        return
    yield node
    for child in children:
        yield from every_node(child, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    wanted = next((a for a in ("Press", "ShowMenu", "Toggle") if a in names), None)
    if wanted is None:
        raise LookupError("%s %r offers no press: %s" % (node.getRoleName(), node.name, names))
    action.doAction(names.index(wanted))


def stamp(path):
    st = os.stat(path)
    return (st.st_ino, st.st_mtime_ns, st.st_size)


class Walk:
    def __init__(self, app, page_file):
        self.app = app
        self.page_file = page_file
        self.faults = []

    def find(self, name, role, within=None, shown=True, timeout=WAIT):
        deadline = time.monotonic() + timeout
        while True:
            for node in (nodes if shown else every_node)(within or self.app):
                try:
                    if (name is None or node.name == name) and node.getRoleName() == role:
                        return node
                except Exception:
                    continue
            if time.monotonic() > deadline:
                raise LookupError("no %s %s %r" % ("shown" if shown else "", role, name))
            time.sleep(0.1)

    def window_holding(self, role, control):
        """The shown window of that role that holds a shown control (role, name)."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            for window in list(self.app):
                try:
                    if window.getRoleName() == role and showing(window) and any(
                            n.getRoleName() == control[0] and n.name == control[1] for n in nodes(window)):
                        return window
                except Exception:
                    continue
            time.sleep(0.1)
        raise LookupError("no shown %s holding %s" % (role, control))

    def hidden(self, name, role, within=None):
        """Every node of that name and role that is not shown: what the pointer cannot reach."""
        found = []
        for node in every_node(within or self.app):
            try:
                if node.name == name and node.getRoleName() == role and not showing(node):
                    found.append(node)
            except Exception:
                continue
        if not found:
            raise LookupError("no hidden %s %r" % (role, name))
        return found

    def press_hidden(self, name, role, within=None):
        for node in self.hidden(name, role, within):
            print("pressing hidden %s %r" % (role, name), flush=True)
            press(node)

    def act(self, name, role, within=None):
        press(self.find(name, role, within))

    def shown_windows(self):
        out = []
        for window in list(self.app):
            try:
                if showing(window):
                    out.append((window.getRoleName(), window.name))
            except Exception:
                continue
        return out

    def expect_nothing(self, stage, windows_before, stamp_before):
        extra = [w for w in self.shown_windows() if w not in windows_before]
        if extra:
            self.faults.append("%s: a window showed: %s" % (stage, extra))
        if stamp(self.page_file) != stamp_before:
            self.faults.append("%s: the page file was written" % stage)

    def wait_window_gone(self, role, title):
        deadline = time.monotonic() + WAIT
        while (role, title) in self.shown_windows():
            if time.monotonic() > deadline:
                raise LookupError("the %s %r stayed" % (role, title))
            time.sleep(0.1)

    def page_objects(self):
        return self.find("Page", "filler").childCount


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False)


def tip_closed(walk):
    tip = walk.find("Tip of the Day", "dialog")
    walk.act("Close", "push button", within=tip)
    walk.wait_window_gone("dialog", "Tip of the Day")


def drive_open(walk):
    tip_closed(walk)
    main = walk.find("Plendra", "frame")
    # The start screen, by New Project answered No, and its Open Project choosing the project's page.
    xdotool("search", "--onlyvisible", "--name", "^Plendra$", "windowactivate", "--sync")
    xdotool("key", "ctrl+n")
    question = walk.find(None, "alert")
    walk.act("No", "push button", within=question)
    start_frame = walk.window_holding("frame", ("push button", "Information"))
    start = walk.find("Open Project", "push button", within=start_frame)
    press(start)
    dialog = walk.find(None, "dialog")
    name = next(n for n in every_node(dialog) if n.getRoleName() == "text" and showing(n))
    name.queryEditableText().setTextContents(walk.page_file)
    walk.act("Open", "push button", within=dialog)
    deadline = time.monotonic() + WAIT
    while showing(start_frame):
        if time.monotonic() > deadline:
            raise LookupError("the start screen stayed after the open")
        time.sleep(0.1)
    main = walk.find("Plendra", "frame")
    # A label added and not saved.
    before = walk.page_objects()
    walk.act("Insert Normal  Label ", "push button")
    deadline = time.monotonic() + WAIT
    while walk.page_objects() <= before:
        if time.monotonic() > deadline:
            raise LookupError("no label came on the page")
        time.sleep(0.1)

    windows = walk.shown_windows()
    saved = stamp(walk.page_file)
    for name in ("Exit", "Open Project", "New Project"):
        walk.press_hidden(name, "push button", within=start_frame)
    # Shown by a press that runs after them.
    walk.act("Help", "menu item", within=main)
    walk.act("About", "menu item", within=main)
    about = walk.find("Plendra", "dialog")
    walk.expect_nothing("the hidden start screen", windows + [("dialog", "Plendra")], saved)
    walk.act("OK", "push button", within=about)
    walk.wait_window_gone("dialog", "Plendra")
    if walk.page_objects() <= before:
        walk.faults.append("the hidden start screen: the label added is gone")

    # The menu bar editor stands in the main window's place: the main menu and bar hidden.
    walk.act("Tools", "menu item", within=main)
    walk.act("Menu bar Creator", "menu item", within=main)
    walk.find("Menu Editor", "frame", within=main)
    windows = walk.shown_windows()
    saved = stamp(walk.page_file)
    menubar = next(n for n in every_node(main) if n.getRoleName() == "menu bar")
    walk.press_hidden("Open Project", "menu item", within=menubar)
    walk.press_hidden("Publish your Project", "push button", within=main)
    walk.act("Action", "page tab")
    walk.find("Show all Actions", "push button")
    walk.expect_nothing("the menu bar editor's mode", windows, saved)
    walk.act("Properties", "page tab")
    subprocess.run(["import", "-window", "root", os.path.join(os.environ.get("SHOTS", "/tmp"),
                                                              "hidden-editor.png")], check=False)


def drive_locked(walk, password):
    unlock = walk.find("Project Password", "frame", timeout=WAIT)
    windows = walk.shown_windows()
    saved = stamp(walk.page_file)
    for name in ("Insert 3D Button (XP )", "Save Project", "Project Setting", "Open Project"):
        walk.press_hidden(name, "push button")
    box = walk.find("Enter your project password here .", "password text", within=unlock)
    box.queryEditableText().setTextContents(password)
    walk.act("OK", "push button", within=unlock)
    walk.find("Publish your Project", "push button")
    walk.expect_nothing("the locked project", [w for w in windows if w != ("frame", "Project Password")], saved)
    objects = walk.find("Objects", "list").queryTable()
    if objects.nRows:
        walk.faults.append("the locked project: %d objects on the page" % objects.nRows)
    subprocess.run(["import", "-window", "root", os.path.join(os.environ.get("SHOTS", "/tmp"),
                                                              "hidden-locked.png")], check=False)


def main():
    app = find_app(sys.argv[1], time.monotonic() + 30)
    if app is None:
        print("the application %r never showed on the accessibility bus" % sys.argv[1])
        return 1
    walk = Walk(app, sys.argv[3])
    try:
        if sys.argv[2] == "open":
            drive_open(walk)
        else:
            drive_locked(walk, sys.argv[4])
    except LookupError as missing:
        print("the walk could not go on: %s" % missing)
        return 1
    except Exception as gone:  # the program no longer answers on the bus: it ended
        print("the walk could not go on, the program no longer answers: %r" % gone)
        return 1
    for fault in walk.faults:
        print("FAULT: " + fault)
    print("%d hidden presses that did something" % len(walk.faults))
    return 1 if walk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
