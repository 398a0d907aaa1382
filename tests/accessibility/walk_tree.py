#!/usr/bin/env python3
"""Reads the running program's accessible tree through the Linux
accessibility bus (AT-SPI, with pyatspi) as a screen reader does, and checks
what a pupil who does not see the screen needs from it.

Run by with_accessibility_bus.sh, which starts the program with `--lesson 8`
(KORVELA_PID is its process id); the program's checks, in order:
  1. every focusable object on the screen has a name of words, not a
     control's object name ("Button8", "TrackBar1", "T13"...);
  2. the figure is named "Figura: <lesson name>" and describes the lesson's
     data with their units;
  3. a track bar moved by one (Up on the figure) tells the change once
     on the figure and once on each track bar, not twice;
     step by step (F5) then the next step (Ctrl+Right): the figure's
     description tells the step, and a description-change event says so;
  4. the chooser (Shift+F10) is a list of the constructions;
  5. the track bars are named after the data they set, and follow the lesson
     chosen with a lesson button;
  6. the Ayuda menu's "Acerca de Korvela" opens the about window.
Exits 0 when all hold, 1 otherwise (with every failure and a dump of the
tree), 77 when pyatspi is missing. Every wait is bounded and polls.
"""

import os
import re
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:  # pragma: no cover - depends on the machine
    print(f"skipped: pyatspi is not available ({error})")
    sys.exit(77)

LESSON = "Elipse (focos y diámetro M)"
# The track bars are named after the data they set: in the ellipse lesson the
# horizontal one (the first) sets both data, the vertical one the major
# diameter alone; in the parabola's, the horizontal one sets the distance and
# the vertical one, when shown, sets nothing.
LESSON_BARS = {"horizontal": "Diámetro mayor y Distancia focal", "vertical": "Diámetro mayor"}
OTHER_LESSON = "Parábola (foco y directriz)"
OTHER_BARS = {"horizontal": "Distancia foco-directriz", "vertical": "Barra vertical"}
CHOOSER_NAME = "Lista de construcciones"
CHOOSER_ROWS = 12
ABOUT_ITEM = "Acerca de Korvela"
# A control's object name shown instead of a name of words.
OBJECT_NAME = re.compile(
    r"^(Button|Label|BitBtn|SpeedButton|TrackBar|Panel|Memo|Image|PaintBox|Edit|"
    r"CheckBox|ComboBox|ListBox|Form|GroupBox|ScrollBox|TabSheet|PageControl|[tT])\d*$")

# Generous bounds: the machine may be busy with builds.
APPEAR_LIMIT = 90.0
CHANGE_LIMIT = 30.0

failures = []
description_events = []


def fail(message):
    print(f"FAIL: {message}")
    failures.append(message)


def passed(message):
    print(f"ok: {message}")


def pump():
    """Delivers the accessibility events already received."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def program_alive():
    pid = os.environ.get("KORVELA_PID")
    if not pid:
        return True
    try:
        os.kill(int(pid), 0)
        return True
    except OSError:
        return False


def poll(condition, limit=CHANGE_LIMIT):
    """condition()'s first true value within `limit` seconds, else None."""
    end = time.monotonic() + limit
    while True:
        pump()
        try:
            value = condition()
        except Exception:  # objects come and go while the program works
            value = None
        if value:
            return value
        if time.monotonic() > end or not program_alive():
            return None
        time.sleep(0.1)


def fresh(obj):
    """obj with its cached name, description and states dropped."""
    try:
        obj.clear_cache()
    except Exception:
        pass
    return obj


def safe(call, default=None):
    try:
        return call()
    except Exception:
        return default


def role(obj):
    return safe(obj.getRole)


def name(obj):
    return safe(lambda: fresh(obj).name, "") or ""


def description(obj):
    return safe(lambda: fresh(obj).description, "") or ""


def states(obj):
    state = safe(lambda: fresh(obj).getState())
    if state is None:
        return set()
    return {s for s in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING,
                        pyatspi.STATE_VISIBLE, pyatspi.STATE_FOCUSED,
                        pyatspi.STATE_SELECTED) if state.contains(s)}


def showing(obj):
    return pyatspi.STATE_SHOWING in states(obj)


def children(obj):
    count = safe(lambda: obj.childCount, 0) or 0
    result = []
    for index in range(min(count, 500)):
        child = safe(lambda: obj.getChildAtIndex(index))
        if child is not None:
            result.append(child)
    return result


def walk(obj, depth=0, seen=None):
    """obj and everything under it, depth first, with each one's depth."""
    if seen is None:
        seen = set()
    # Within one application an object's D-Bus path is its identity (a
    # proxy's id() is not: proxies come and go).
    key = safe(lambda: obj.path) or repr(obj)
    if key in seen or depth > 40:
        return
    seen.add(key)
    yield obj, depth
    for child in children(obj):
        yield from walk(child, depth + 1, seen)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if name(app).lower() == "korvela":
            return app
    return None


def main_frame(app):
    for child in children(app):
        if role(child) == pyatspi.ROLE_FRAME and showing(child):
            return child
    return None


def dump(app):
    print("--- the program's accessible tree (role | name | description | "
          "F focusable, S showing, * focused)")
    for obj, depth in walk(app):
        marks = states(obj)
        flags = ("F" if pyatspi.STATE_FOCUSABLE in marks else "-") + \
                ("S" if pyatspi.STATE_SHOWING in marks else "-") + \
                ("*" if pyatspi.STATE_FOCUSED in marks else "")
        text = description(obj).replace("\n", " ")
        if len(text) > 100:
            text = text[:97] + "..."
        print(f"{'  ' * depth}{safe(obj.getRoleName, '?')} | {name(obj)!r} | "
              f"{text!r} | {flags}")


# --- keys, typed on the program's window through the X server --------------

def window_id():
    pid = os.environ.get("KORVELA_PID")
    query = ["xdotool", "search", "--onlyvisible"]
    query += ["--pid", pid] if pid else ["--name", "Korvela"]
    found = subprocess.run(query, capture_output=True, text=True, timeout=30)
    windows = found.stdout.split()
    for window in windows:
        title = subprocess.run(["xdotool", "getwindowname", window],
                               capture_output=True, text=True, timeout=30).stdout
        if "Korvela" in title:
            return window
    return windows[0] if windows else None


def press(*keys):
    window = poll(window_id, APPEAR_LIMIT)
    if window is None:
        fail(f"no window of the program to type {' '.join(keys)} on")
        return
    activate = "windowactivate" if os.environ.get("KORVELA_NO_WM") is None else "windowfocus"
    subprocess.run(["xdotool", activate, "--sync", window],
                   capture_output=True, timeout=30)
    subprocess.run(["xdotool", "windowfocus", "--sync", window],
                   capture_output=True, timeout=30)
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key],
                       capture_output=True, timeout=30)
        pump()


def do_action(obj, wanted=("press", "click", "activate", "toggle")):
    """Runs obj's action named in `wanted` (else its first); False if none."""
    action = safe(obj.queryAction)
    if action is None or action.nActions == 0:
        return False
    names = [(safe(lambda i=i: action.getName(i), "") or "").lower()
             for i in range(action.nActions)]
    index = next((i for i, n in enumerate(names) if n in wanted), 0)
    return bool(action.doAction(index))


# --- the checks -------------------------------------------------------------

def check_focusable_names(frame):
    bad = []
    count = 0
    for obj, _ in walk(frame):
        marks = states(obj)
        if pyatspi.STATE_FOCUSABLE not in marks or pyatspi.STATE_SHOWING not in marks:
            continue
        count += 1
        shown = name(obj).strip()
        if not shown or OBJECT_NAME.match(shown):
            bad.append(f"{safe(obj.getRoleName, '?')} named {shown!r}")
    if count == 0:
        fail("no focusable object on the screen")
    elif bad:
        fail("focusable objects without a name of words: " + "; ".join(bad))
    else:
        passed(f"the {count} focusable objects on the screen have names of words")


def find_figure(frame):
    for obj, _ in walk(frame):
        if name(obj).startswith("Figura: ") and showing(obj):
            return obj
    return None


def check_figure(figure, frame):
    if figure is None:
        images = [f"{name(o)!r}" for o, _ in walk(frame) if role(o) == pyatspi.ROLE_IMAGE]
        fail("no object named 'Figura: …' on the screen (images: "
             f"{', '.join(images) or 'none'})")
        return
    expected = f"Figura: {LESSON}"
    if name(figure) != expected:
        fail(f"the figure is named {name(figure)!r}, not {expected!r}")
    else:
        passed(f"the figure is named {expected!r}")
    if role(figure) != pyatspi.ROLE_IMAGE:
        fail(f"the figure's role is {safe(figure.getRoleName, '?')!r}, not 'image'")
    text = description(figure)
    missing = [word for word in ("Diámetro mayor", "Distancia focal", "px") if word not in text]
    if missing:
        fail(f"the figure's description {text!r} lacks {missing}")
    else:
        passed(f"the figure's description gives the data: {text!r}")
    if pyatspi.STATE_FOCUSABLE not in states(figure):
        fail("the figure takes no focus")


def on_description_change(event):
    source = event.source
    description_events.append((role(source), name(source)))


def check_told_once(figure, frame):
    """One move of a track bar: one description change on the figure and
    one on each track bar."""
    if figure is None:
        fail("no figure to move a track bar from")
        return
    safe(lambda: figure.queryComponent().grabFocus())
    if poll(lambda: pyatspi.STATE_FOCUSED in states(figure), 10) is None:
        fail("the figure does not take the focus")
        return
    before = description(figure)
    # The vertical bar: each position is another major diameter (the
    # horizontal one moves F1 every second position). Down when Up is at its
    # end.
    for key in ("Up", "Down"):
        description_events.clear()
        press(key)
        if poll(lambda: description(figure) != before, 5) is not None:
            break
    else:
        fail(f"Up and Down on the figure change nothing: {before!r}")
        return
    # Every event of the change delivered, and nothing else happening.
    time.sleep(1.5)
    pump()
    told = {}
    for event_role, event_name in description_events:
        key = "figure" if event_name.startswith("Figura: ") else (
            "slider " + event_name if event_role == pyatspi.ROLE_SLIDER else None)
        if key is not None:
            told[key] = told.get(key, 0) + 1
    sliders = [k for k in told if k.startswith("slider ")]
    if told.get("figure") != 1 or len(sliders) != 2 or any(told[k] != 1 for k in sliders):
        fail(f"one move of a track bar is told {told} times (once on the figure and on "
             f"each track bar expected; events: {description_events[:20]})")
    else:
        passed(f"one move of a track bar is told once on each: {told}")


def check_steps(figure):
    if figure is None:
        fail("no figure to follow step by step")
        return
    description_events.clear()
    press("F5")
    # F5 shows the first state of step by step; the next step is step 1.
    time.sleep(0.2)
    press("ctrl+Right")
    text = poll(lambda: "Paso 1 de" in description(figure) and description(figure))
    if not text:
        fail("after F5 and Ctrl+Right the figure's description does not tell "
             f"'Paso 1 de': {description(figure)!r}")
    else:
        passed(f"step by step, the figure's description tells the step: {text!r}")
    is_figure = (lambda e: e[0] == pyatspi.ROLE_IMAGE or e[1].startswith("Figura: "))
    if not poll(lambda: any(is_figure(e) for e in description_events), 10):
        fail("no accessible-description change event came from the figure "
             f"(events from: {description_events[:10]})")
    else:
        passed("the figure sent accessible-description change events")


def check_chooser(app):
    press("shift+F10")

    def chooser():
        for obj, _ in walk(app):
            if role(obj) in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX) and \
                    name(obj) == CHOOSER_NAME and showing(obj):
                return obj
        return None

    found = poll(chooser)
    if found is None:
        fail(f"Shift+F10 shows no list named {CHOOSER_NAME!r}")
        return
    rows = [name(child).strip() for child in children(found)]
    if len(rows) != CHOOSER_ROWS:
        fail(f"the chooser lists {len(rows)} rows, not {CHOOSER_ROWS}: {rows}")
    elif not all(rows):
        fail(f"rows of the chooser without a name: {rows}")
    elif not any("envolvente" in row for row in rows):
        fail(f"no row of the chooser names the involute ('envolvente'): {rows}")
    else:
        passed(f"the chooser is a list of {len(rows)} named rows")
    press("Escape")
    if poll(lambda: not showing(found), 10) is None:
        fail("Escape does not close the chooser")


def track_bars(frame):
    """The showing track bars' names by their lie: {"horizontal": name, ...}."""
    bars = {}
    for obj, _ in walk(frame):
        if role(obj) != pyatspi.ROLE_SLIDER or not showing(obj):
            continue
        box = safe(lambda: obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        lie = "horizontal" if box is None or box.width >= box.height else "vertical"
        bars[lie] = name(obj)
    return bars


def check_track_bars(frame, figure):
    bars = track_bars(frame)
    if bars != LESSON_BARS:
        fail(f"the track bars are named {bars}, not {LESSON_BARS}")
    else:
        passed(f"the track bars are named after the lesson's data: {bars}")
    button = None
    for obj, _ in walk(frame):
        if role(obj) == pyatspi.ROLE_PUSH_BUTTON and name(obj) == OTHER_LESSON and showing(obj):
            button = obj
            break
    if button is None:
        buttons = [name(o) for o, _ in walk(frame)
                   if role(o) == pyatspi.ROLE_PUSH_BUTTON and showing(o)]
        fail(f"no lesson button named {OTHER_LESSON!r} (buttons: {buttons})")
        return
    if not do_action(button):
        fail(f"the button {OTHER_LESSON!r} has no action")
        return
    if figure is not None:
        expected = f"Figura: {OTHER_LESSON}"
        if poll(lambda: name(figure) == expected) is None:
            fail(f"after the button {OTHER_LESSON!r} the figure is named "
                 f"{name(figure)!r}, not {expected!r}")

    def followed():
        now = track_bars(frame)
        return now if now.get("horizontal") == OTHER_BARS["horizontal"] and \
            all(OTHER_BARS[lie] == shown for lie, shown in now.items()) else None

    after = poll(followed)
    if after is None:
        fail(f"after the button {OTHER_LESSON!r} the track bars are named "
             f"{track_bars(frame)}, not {OTHER_BARS} (the vertical one when shown)")
    else:
        passed(f"the track bars follow the lesson {OTHER_LESSON!r}: {after}")


def windows_shown(app):
    return {(role(o), name(o), depth) for o, depth in walk(app)
            if role(o) in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW)
            and showing(o)}


def check_about(app, frame):
    menu = next((o for o, _ in walk(frame)
                 if role(o) == pyatspi.ROLE_MENU_ITEM and name(o) == "Ayuda"), None)
    if menu is None:
        fail("no Ayuda menu")
        return
    item = next((o for o, _ in walk(menu)
                 if role(o) == pyatspi.ROLE_MENU_ITEM and name(o) == ABOUT_ITEM), None)
    if item is None:
        items = [name(o) for o, _ in walk(menu) if role(o) == pyatspi.ROLE_MENU_ITEM][1:]
        fail(f"the Ayuda menu has no item {ABOUT_ITEM!r} (items: {items})")
        return
    before = windows_shown(app)
    if not do_action(item):
        fail(f"the item {ABOUT_ITEM!r} has no action")
        return
    new = poll(lambda: windows_shown(app) - before)
    if not new:
        fail(f"the item {ABOUT_ITEM!r} shows no new window")
    else:
        passed(f"the item {ABOUT_ITEM!r} shows a window: {sorted(new, key=str)}")


def main():
    pyatspi.Registry.registerEventListener(
        on_description_change, "object:property-change:accessible-description")
    app = poll(lambda: (lambda a: a if a is not None and main_frame(a) else None)(application()),
               APPEAR_LIMIT)
    if app is None:
        present = [name(a) for a in children(pyatspi.Registry.getDesktop(0))]
        print("FAIL: the program did not appear on the accessibility bus "
              f"(applications: {present})")
        return 1
    frame = main_frame(app)
    # The lesson's window is up once its figure or its lesson buttons show.
    poll(lambda: find_figure(frame) or track_bars(frame), APPEAR_LIMIT)

    check_focusable_names(frame)
    figure = find_figure(frame)
    check_figure(figure, frame)
    check_told_once(figure, frame)
    check_steps(figure)
    check_chooser(app)
    check_track_bars(frame, figure)
    check_about(app, frame)

    if failures:
        dump(app)
        print(f"{len(failures)} accessibility check(s) failed")
        return 1
    print("every accessibility check holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
