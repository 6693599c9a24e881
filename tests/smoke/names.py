#!/usr/bin/python3
"""Walks the whole program on the accessibility bus, as a screen reader meets it, and lists what a reader
could not name or would misread: a shown node that takes the focus or offers an action and has no name,
or that is named by the program's inner name of a control or group ("Frame3"); a window that does not
read as a frame, a dialog or an alert; and a window that lacks one of the controls the table below says
it shows, by role and by the name the user reads on the screen.

It checks the states a reader is told as well: one node reads focused, the one that has the keys (a list or
a row of tabs together with its current entry); a page tab reads focused only while its row of tabs has the
focus; a text box is one node, the one that carries its editable text (no node of its name and place holds
it); no nameless node covers the page, and a point of the page names the topmost object shown there. A
question box and the font chooser are walked too. And a window a modal window blocks takes no reader's press: with
Publish up, the main window's "Custom Button" and "New Project" pressed over the bus open nothing, and a
row of its objects list selected over the bus is not selected (it is once Publish has closed).

Usage: names.py <application name> [<a folder for the wizard's CD>]. The program runs a project; the walk
drives it over the bus (presses, menu items, typed text) and with the pointer (presses and double-clicks
on the page, a picture of the button gallery), through the main window and its child windows, each kind
of page object selected, the Action tab, every window the main menu, the toolbars and the panel open,
and the start screen with each step of the wizard. Each step waits for what it brings up (a window, a
node) before the next. Exit 0 when nothing is listed.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
from atspi import LEAVES as LISTS, find_app, matching, middle, nodes  # noqa: E402

INNER = re.compile(
    r"^(Frame|Text|Combo|Command|Label|Picture|Image|Option|Check|StyleButton|ActiveButton|TolvekButton)\d+$")
WINDOW_ROLES = ("frame", "dialog", "alert")
TEXT_ROLES = ("text", "password text", "entry")
WAIT = 20  # seconds at most for a node or window to show, or to go

# The windows the walk opens: the role each reads as, its title, and controls it shows, by role and
# visible name. The first control tells the window from another of its title (the start screen from the
# main window, which stays shown beneath it; a tab or page of a window from another).
WINDOWS = {
    "main window": ("frame", "Plendra", [
        ("push button", "Insert 3D Button (XP )"), ("push button", "Publish your Project"),
        ("spin button", "Page Width"), ("spin button", "Page Height"), ("text", "Page Width"),
        ("combo box", "Page No"), ("list", "Page No."), ("list", "Objects"), ("list", "Project Folder"),
        ("check box", "Show Title Bar"), ("push button", "Select Background sound"),
        ("page tab", "Properties"), ("page tab", "Action")]),
    "tip of the day": ("dialog", "Tip of the Day", [
        ("check box", "Show tips at startup"), ("push button", "Next Tip"), ("push button", "Close")]),
    "project settings, Disply Setting": ("dialog", "Project Setting..", [
        ("page tab", "Disply Setting"), ("spin button", "Width"), ("spin button", "Height"),
        ("text", "Width"), ("text", "Current Page Title"), ("push button", "OK")]),
    "project settings, Intro Video": ("dialog", "Project Setting..", [
        ("page tab", "Intro Video"), ("text", "Video In Start Up Screen"),
        ("push button", "Browse Video In Start Up Screen")]),
    "project settings,  Sound": ("dialog", "Project Setting..", [
        ("page tab", " Sound"), ("text", "Mouse click sound"), ("push button", "Reset Mouse over sound")]),
    "cursor window": ("dialog", "Change Control Cursor", [
        ("push button", "Change  Page Cursor"), ("push button", "Default Cursor"), ("push button", "OK")]),
    "text editor": ("dialog", "Multiline Text Editor", [("push button", "Cancel"), ("text", "Edited Text")]),
    "background sound": ("dialog", "Background Sound", [
        ("push button", "Add"), ("list", "Sound Files"), ("push button", "Remove")]),
    "folder chooser": ("dialog", "Select Folder", [
        ("push button", "OK"), ("list", "Select Your folder (should locate in Project folder)"),
        ("text", "Folder")]),
    "All Actions": ("dialog", "All Actions", [
        ("push button", "Done"), ("list", "All Actions"), ("push button", "Remove selected action"),
        ("push button", "Clear All Action")]),
    "scrolling text": ("dialog", "Scroll Properties", [
        ("push button", " FONT"), ("text", "Scroll Text"), ("text", "Speed"), ("combo box", "Direction")]),
    "shape": ("dialog", "Shape", [
        ("push button", "OK"), ("push button", "BackColor"), ("push button", "BorderColor"),
        ("radio button", "Rectangle"), ("text", "Border Width")]),
    "gradient label": ("dialog", "GradientLabel", [("text", "Caption"), ("label", "Welcome")]),
    "picture button": ("dialog", "Image Over", [
        ("push button", "OK"), ("text", "Normal Picture"), ("text", "Mouse Over Picture"),
        ("text", "Mouse Down Picture"), ("text", "Caption"), ("text", "ToolTipText"),
        ("push button", "Text Color")]),
    "transparent colour": ("dialog", "Pick color Select Transparent Color area", [("push button", "OK")]),
    "button gallery": ("dialog", "Buttons", [("push button", "Create Custom Button >")]),
    "publish": ("dialog", "Plendra Packing Publish", [
        ("radio button", "Hard Drive Folder"), ("radio button", "Web / Email Executable"),
        ("push button", "Go"), ("push button", "Cancel")]),
    "publish to a folder": ("dialog", "Plendra Packing Publish", [
        ("label", "Select Output folder"), ("text", "Select Output folder"),
        ("push button", "Select Output folder")]),
    "information screen": ("dialog", "Plendra", [("push button", "OK"), ("push button", "History")]),
    "start screen": ("frame", "Plendra", [
        ("push button", "Information"), ("text", "Project Name"), ("push button", "New Project"),
        ("push button", "Open Project"), ("push button", "Minimize"), ("push button", "Exit")]),
    "wizard": ("frame", "Plendra  wizard 2", [("push button", "Next")]),
    "font chooser": ("dialog", "Select Font", [("push button", "Cancel"), ("push button", "OK")]),
}
# The question a new project asks while a page is open; its title is the step's.
QUESTION = ("alert", [("push button", "Yes"), ("push button", "No"), ("push button", "Cancel")])
# Where a point lookup is tried: the page's corner, where each new object lands, and a grid over it.
CORNER = (8, 8)
GRID = (8, 6)

# Each tool that puts an object on the page, with what the panel shows once the object is selected: its
# caption, and a control of that kind's rows where the caption alone does not change.
TOOLS = [
    ("Insert 3D Button (XP )", "Button Properties", ("combo box", "Button Style")),
    ("Insert Option Button", "Properties", ("push button", "Alignment")),
    ("Insert Normal  Label ", "Label Properties", ("check box", "Tarnsparent")),
    ("Insert Gradient Label", "GradientLabel Properties", None),
    ("Insert Label Linke", "Linke Label Properties", ("text", "Caption")),
    ("Insert Hot Spot", "Label Properties", ("text", "Text Comment")),
    ("Insert Text Box", "Text Box Properties", ("check box", "Input Text")),
    ("Insert  Scroll Text", "Properties", None),
    ("Insert RTF Tool", "Rtf Properties", ("combo box", "rtf Tool Select rtf File (.rtf)")),
    ("Insert File List Tool", "File Box Properties", ("push button", "Select Folder")),
    ("Insert Shape", "Shape Properties", ("push button", "Shape Properties")),
    ("Insert Picture Tool", "Properties", ("push button", "Select Picture Image")),
    ("Insert Gif image tool", "Properties", ("push button", "Mask color")),
    ("Insert Macromedia  Flash Tool", "Flash Properties", ("combo box", "Select File")),
    ("Insert Web tool", "Web Properties", ("radio button", "Open internet Site")),
    ("Insert New Timer tool", "Timer Properties", ("text", "Seconds")),
]

# What each of the wizard's Next brings up.
WIZARD_STEPS = [("label", "First Creating CD Folder"), ("text", "CD Folder"), ("text", "Icon"),
                ("combo box", "Button 1 Action"), ("push button", "Select Project Background"),
                ("push button", "Finish")]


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


def extents(node):
    return tuple(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


def answer_at(node, at):
    try:
        return node.queryComponent().getAccessibleAtPoint(at[0], at[1], pyatspi.DESKTOP_COORDS)
    except Exception:
        return None


def still_focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:  # gone
        return False


def same(a, b):
    """The same node, by what a reader reads of it."""
    try:
        return (a.getRoleName(), a.name, extents(a)) == (b.getRoleName(), b.name, extents(b))
    except Exception:
        return False


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False)


class Walk:
    def __init__(self, app):
        self.app = app
        self.found = {}

    def note(self, where, what):
        self.found.setdefault(where, what)

    def audit(self, stage):
        """Notes the nodes a reader could not name and the windows that read as something else, in the
        state the program is in now."""
        print("walking: " + stage, flush=True)
        for window in list(self.app):
            try:
                if window.getState().contains(pyatspi.STATE_SHOWING) and window.getRoleName() not in WINDOW_ROLES:
                    self.note(path(window), "%s; reads as a %s, not a window" % (stage, window.getRoleName()))
            except Exception:
                continue
        focused = []
        for node in nodes(self.app, into_page=False):
            try:
                state = node.getState()
                name = (node.name or "").strip()
                _, names = actions(node)
            except Exception:
                continue
            interactive = state.contains(pyatspi.STATE_FOCUSABLE) or bool(names)
            if (interactive and not name) or INNER.match(name):
                self.note(path(node), "%s; actions %s" % (stage, names))
            if state.contains(pyatspi.STATE_FOCUSED):
                focused.append(node)
            focused += self.focused_entries(node)
            self.audit_states(node, state, stage)
        self.audit_focus(focused, stage)
        self.audit_page(stage)

    @staticmethod
    def focused_entries(node):
        """The entries of a list that read focused: the walk goes into no list."""
        try:
            if node.getRoleName() not in LISTS:
                return []
            return [entry for entry in list(node)[:300]
                    if entry is not None and entry.getState().contains(pyatspi.STATE_FOCUSED)]
        except Exception:  # a node gone while walking
            return []

    def audit_focus(self, focused, stage):
        """Notes more than one node read focused: only the one with the keys is, and with a list or a row
        of tabs, its current entry beside it."""
        try:
            holders = [node for node in focused
                       if not (node.parent is not None and node.parent.getRoleName() in LISTS + ("page tab list",)
                               and any(same(node.parent, other) for other in focused))]
            # The states are read one node at a time while the focus may still be moving (a window just
            # shown takes it): more than one is a lie only if it stays so.
            deadline = time.monotonic() + 3
            while len(holders) > 1 and time.monotonic() < deadline:
                time.sleep(0.1)
                holders = [node for node in holders if still_focused(node)]
            if len(holders) > 1:
                self.note("focus: " + " + ".join(sorted(path(node) for node in holders)),
                          "%s; %d nodes read focused" % (stage, len(holders)))
        except Exception:  # a node gone while walking
            pass

    def audit_states(self, node, state, stage):
        """Notes a state a reader is told falsely: a tab focused beside the real focus, a control read as
        two nodes, one holding the other where it stands."""
        try:
            role = node.getRoleName()
            if role == "page tab" and state.contains(pyatspi.STATE_FOCUSED):
                row = node.parent
                if row is None or not row.getState().contains(pyatspi.STATE_FOCUSED):
                    self.note(path(node), "%s; reads focused while its row of tabs has no focus" % stage)
            if role in TEXT_ROLES:
                holder = node.parent
                if (holder is not None and holder.name == node.name and holder.getRoleName() != "page tab" and
                        extents(holder) == extents(node)):
                    self.note(path(holder), "%s; a second node of the text box %r" % (stage, node.name))
        except Exception:  # a node gone while walking
            pass

    def audit_page(self, stage):
        """Notes a nameless node that covers the whole page, or that a point of the page answers: the
        page's children are what it shows."""
        page = next(matching(self.app, "filler", "Page"), None)
        if page is None:
            return
        try:
            whole = extents(page)
            for child in page:
                if (child.getState().contains(pyatspi.STATE_SHOWING) and not (child.name or "").strip() and
                        extents(child) == whole):
                    self.note(path(child), "%s; a nameless node covering the page" % stage)
            x, y, w, h = whole
            columns, rows = GRID
            for i in range(columns):
                for j in range(rows):
                    at = (x + (2 * i + 1) * w // (2 * columns), y + (2 * j + 1) * h // (2 * rows))
                    answer = answer_at(page, at)
                    if answer is not None and not same(answer, page) and not (answer.name or "").strip():
                        self.note("page point %s: %s" % (at, path(answer)), "%s; answered, nameless" % stage)
        except Exception:
            pass

    def audit_corner(self, stage):
        """The page's corner, where the newest object lies on top of the others: the lookup at that point
        answers the topmost child shown there, by the page's order of its children, bottom to top."""
        page = self.find("Page", "filler")
        x, y, _, _ = extents(page)
        at = (x + CORNER[0], y + CORNER[1])
        top = None
        for child in page:
            try:
                cx, cy, cw, ch = extents(child)
                if child.getState().contains(pyatspi.STATE_SHOWING) and cx <= at[0] < cx + cw and cy <= at[1] < cy + ch:
                    top = child
            except Exception:
                continue
        # The lookup goes down to the deepest node there: an entry of a list, say. Its object is the
        # page's child it lies in.
        answer = answer_at(page, at)
        held = answer
        try:
            while held is not None and held.parent is not None and not same(held.parent, page):
                held = held.parent
        except Exception:
            held = None
        if top is None or held is None or not same(held, top) or not (held.name or "").strip():
            self.note("page corner", "%s; the lookup answers %s, the topmost there is %s" % (
                stage, path(answer) if answer is not None else "nothing",
                path(top) if top is not None else "nothing"))

    def find(self, name, role=None, within=None, timeout=WAIT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            node = next(matching(within or self.app, role, name), None)
            if node is not None:
                return node
            time.sleep(0.1)
        raise LookupError("no shown %s named %r" % (role or "node", name))

    def gone_window(self, window):
        deadline = time.monotonic() + WAIT
        while True:
            try:
                if not window.getState().contains(pyatspi.STATE_SHOWING):
                    return
            except Exception:  # the window is no more
                return
            if time.monotonic() > deadline:
                raise LookupError("the window %r did not go" % window.name)
            time.sleep(0.1)

    def checked(self, name, role=None, within=None):
        deadline = time.monotonic() + WAIT
        while not self.find(name, role, within).getState().contains(pyatspi.STATE_CHECKED):
            if time.monotonic() > deadline:
                raise LookupError("the %s %r stayed unchecked" % (role or "node", name))
            time.sleep(0.1)

    def none_shown(self, stage, titles, roles):
        """Notes each shown window of one of these titles or roles: what a blocked press would have
        opened."""
        for window in list(self.app):
            try:
                if window.getState().contains(pyatspi.STATE_SHOWING) and (
                        window.name in titles or window.getRoleName() in roles):
                    self.note(path(window), "%s; opened by a press on a blocked window" % stage)
            except Exception:
                continue

    def enabled(self, name, role=None):
        deadline = time.monotonic() + WAIT
        while not self.find(name, role).getState().contains(pyatspi.STATE_ENABLED):
            if time.monotonic() > deadline:
                raise LookupError("the %s %r stayed disabled" % (role or "node", name))
            time.sleep(0.1)

    def window(self, what, stage=None):
        """Waits for the window of the table, checks its controls, then walks the program."""
        role, title, controls = WINDOWS[what]
        window = self.top_window(role, title, controls[0] if controls else None)
        for control_role, control_name in controls:
            try:
                self.find(control_name, control_role, within=window, timeout=5)
            except LookupError:
                self.note("%s %r / %s %r" % (role, title, control_role, control_name), "%s; missing" % what)
        self.audit(stage or what)
        return window

    def top_window(self, role, title, holding=None):
        """The shown window of that title holding the given control, which tells it from another of
        the title (the start screen from the main window beneath it). A window that reads with another
        role than `role` is noted."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            for window in list(self.app):
                try:
                    if (window.name != title or not window.getState().contains(pyatspi.STATE_SHOWING) or
                            (holding and next(matching(window, holding[0], holding[1]), None) is None)):
                        continue
                    if window.getRoleName() != role:
                        self.note(path(window), "reads as a %s, not a %s" % (window.getRoleName(), role))
                    return window
                except Exception:
                    continue
            time.sleep(0.1)
        raise LookupError("no shown window %r%s" % (title, " holding %s %r" % holding if holding else ""))

    def top_window_of_role(self, role, controls):
        """The shown window of that role, whatever its title, with its controls."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            for window in list(self.app):
                try:
                    if window.getRoleName() == role and window.getState().contains(pyatspi.STATE_SHOWING) and all(
                            next(matching(window, r, n), None) is not None for r, n in controls):
                        return window
                except Exception:
                    continue
            time.sleep(0.1)
        raise LookupError("no shown %s holding %s" % (role, controls))

    def act(self, name, role=None, action=None, within=None):
        node = self.find(name, role, within)
        obj, names = actions(node)
        wanted = action or next((a for a in ("Press", "click", "Toggle", "ShowMenu") if a in names), None)
        if wanted is None:
            raise LookupError("%r offers no action: %s" % (name, names))
        obj.doAction(names.index(wanted))
        return node

    def menu(self, menu, item):
        self.act(menu, "menu item")
        self.act(item, "menu item")

    def close(self, what, button=None):
        """Closes a window of the table, by a button of its or by the window manager, and waits till it
        is gone."""
        role, title, controls = WINDOWS[what]
        window = self.top_window(role, title, controls[0] if controls else None)
        if button:
            self.act(button, "push button", within=window)
        else:
            self.keys_to(title, "alt+F4")
        self.gone_window(window)

    @staticmethod
    def keys_to(title, *keys):
        """Keys typed into the shown window of that title, once the window manager has made it active."""
        xdotool("search", "--onlyvisible", "--name", "^%s$" % re.escape(title), "windowactivate", "--sync")
        xdotool("key", *keys)

    def visit(self, what, button=None):
        """Waits for a window of the table, checks it, walks the program and closes the window."""
        self.window(what)
        self.close(what, button)

    def type_into(self, name, text, within=None):
        node = self.find(name, "text", within=within)
        node.queryEditableText().setTextContents(text)
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline and node.queryText().getText(0, -1) != text:
            time.sleep(0.1)

    def press_page(self, dx=8, dy=8, clicks=1):
        """Presses the page where its newest object lies (its top left), as the pointer does."""
        x, y, _, _ = self.find("Page", "filler").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + dx), str(y + dy), "click", "--repeat", str(clicks), "--delay", "80", "1")

    def page_grows(self, step):
        """Runs a step that puts an object on the page and waits until the page holds one more."""
        page = self.find("Page", "filler")
        before = page.childCount
        step()
        deadline = time.monotonic() + WAIT
        while page.childCount <= before:
            if time.monotonic() > deadline:
                raise LookupError("no object came on the page")
            time.sleep(0.1)

    def add(self, tool, panel="Label Properties", control=None):
        """Adds an object with a tool and selects it: the panel shows the kind's caption and rows."""
        self.page_grows(lambda: self.act(tool, "push button"))
        self.press_page()
        self.find(panel, "frame")
        if control:
            self.find(control[1], control[0])


def drive(walk):
    walk.window("tip of the day", "start, with the tip of the day")
    walk.close("tip of the day", "Close")
    walk.window("main window")

    for tool, panel, control in TOOLS:
        walk.add(tool, panel, control)
        walk.audit("selected after " + tool)
        walk.audit_corner("after " + tool)
        if tool == "Insert File List Tool":
            walk.act("Select Folder", "push button")
            walk.visit("folder chooser")
        elif tool == "Insert Shape":
            walk.act("Shape Properties", "push button")
            walk.visit("shape")
        elif tool == "Insert  Scroll Text":
            walk.press_page(clicks=2)
            scrolling = walk.window("scrolling text")
            walk.act(" FONT", "push button", within=scrolling)
            walk.visit("font chooser", "Cancel")
            walk.close("scrolling text")
        elif tool == "Insert Gradient Label":
            # The dialog shows the label's caption: one of the user's, not the "Text1" it starts with.
            walk.press_page(clicks=2)
            dialog = walk.top_window("dialog", "GradientLabel")
            walk.type_into("Caption", "Welcome", within=dialog)
            walk.find("Welcome", "label", within=dialog)
            walk.visit("gradient label")
    walk.act("Action", "page tab")
    walk.find("Show all Actions", "push button")
    walk.audit("the Action tab")
    walk.act("Show all Actions", "push button")
    walk.visit("All Actions", "Done")
    walk.act("Properties", "page tab")

    # A picture button, from the gallery: a picture chosen with the pointer.
    walk.act("Custom Button", "push button")
    gallery = walk.window("button gallery")
    first = next(n for n in nodes(gallery) if n.getRoleName() == "filler" and n.childCount == 0)
    x, y = middle(first)
    walk.page_grows(lambda: xdotool("mousemove", str(x), str(y), "click", "1"))
    walk.gone_window(gallery)
    walk.press_page()
    walk.act("advanced  Picture  Properties", "push button")
    walk.visit("picture button")

    walk.add("Insert Normal  Label ", "Label Properties", ("check box", "Tarnsparent"))
    walk.act("Advanced Text", "push button")
    walk.visit("text editor", "Cancel")

    walk.act("Change Control Cursor", "push button")
    walk.visit("cursor window")

    walk.act("Project Setting", "push button")
    for tab in ("Disply Setting", "Intro Video", " Sound"):
        walk.act(tab, "page tab")
        walk.window("project settings, " + tab)
    walk.close("project settings,  Sound")

    walk.press_page(dx=300, dy=250)  # the bare page
    walk.act("Select Background sound", "push button")
    walk.visit("background sound")
    walk.act("Transparency", "check box")
    walk.enabled("Select Custom mask color", "push button")  # the mask colour is chosen once ticked
    walk.act("Select Custom mask color", "push button")
    walk.visit("transparent colour")

    walk.act("Publish your Project", "push button")
    publish = walk.window("publish")
    # The main window beneath Publish is blocked: the reader's presses there open nothing. They run in
    # turn with the next press, on Publish, so once that one has shown, they have run too.
    main = walk.top_window("frame", "Plendra", ("push button", "Publish your Project"))
    walk.act("Custom Button", "push button", within=main)
    walk.act("New Project", "push button", within=main)
    # Qt's own faces too: a row of the objects list selected over the bus selects nothing.
    objects = walk.find("Objects", "list", within=main).queryTable()
    row = next((r for r in range(objects.nRows) if not objects.isRowSelected(r)), None)
    if row is not None:
        objects.addRowSelection(row)
    walk.act("Hard Drive Folder", "radio button", within=publish)
    walk.checked("Hard Drive Folder", "radio button", within=publish)
    walk.none_shown("with Publish up, Custom Button and New Project pressed", ("Buttons",), ("alert",))
    if row is not None and objects.isRowSelected(row):
        walk.note("list 'Objects' row %d" % row, "selected over the bus with Publish up")
    walk.act("Go", "push button")
    walk.visit("publish to a folder", "Cancel")
    if row is not None:
        objects.addRowSelection(row)
        deadline = time.monotonic() + WAIT
        while not objects.isRowSelected(row) and time.monotonic() < deadline:
            time.sleep(0.1)
        if not objects.isRowSelected(row):
            walk.note("list 'Objects' row %d" % row, "not selected over the bus once Publish closed")

    walk.menu("Help", "Tip of the Day")
    walk.visit("tip of the day", "Close")
    walk.menu("Help", "About")
    walk.visit("information screen", "OK")

    # The start screen, and the wizard behind its access code.
    # By its shortcut, as the keyboard gives it.
    walk.keys_to("Plendra", "ctrl+n")
    question = walk.top_window_of_role(*QUESTION)
    walk.audit("the question of a new project")
    walk.act("No", "push button", within=question)
    start = walk.window("start screen")
    walk.type_into("Project Name", "gently tug on rope now 7316", within=start)
    walk.act("Wizard", "push button")
    wizard = walk.window("wizard", "the wizard's welcome")
    for step, shows in enumerate(WIZARD_STEPS, start=1):
        if step == 3:
            walk.type_into("CD Folder", sys.argv[2] if len(sys.argv) > 2 else "/tmp", within=wizard)
        if step == 5:
            walk.act("style1", "push button")  # a menu style: the wizard goes on from there
        walk.act("Next", "push button", within=wizard)
        walk.find(shows[1], shows[0], within=wizard)
        walk.audit("wizard step %d" % step)


def main():
    app = find_app(sys.argv[1], time.monotonic() + 30)
    if app is None:
        print("the application %r never showed on the accessibility bus" % sys.argv[1])
        return 1
    walk = Walk(app)
    stopped = False
    try:
        drive(walk)
    except LookupError as missing:
        stopped = True
        print("the walk could not go on: %s" % missing)
        for node in nodes(app):
            try:
                print("  %s" % path(node))
            except Exception:
                pass
    for where, stage in sorted(walk.found.items()):
        print("unnamed or misread: %s  [%s]" % (where, stage))
    print("%d unnamed or misread nodes" % len(walk.found))
    return 1 if walk.found or stopped else 0


if __name__ == "__main__":
    sys.exit(main())
