#!/usr/bin/python3
"""Drives the running program from outside through AT-SPI, as a screen reader or another
assistive tool does: types into the fields, presses the buttons by their actions, reads the
result and the formula, answers the error box and ends the program.

Usage: atspi_test.py PATH-TO-FIDERON2, inside a D-Bus session on an X display.
Every wait is bounded; the whole run gives up after RUN_LIMIT seconds.
"""

import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

RUN_LIMIT = 50  # seconds for everything
WAIT = 10  # seconds for any one thing to happen

APP_NAME = "fideron2"
WINDOW_CAPTION = "Фидерон 2"
DIALOG_CAPTION = "Фидерон2"
RESULT_FRAME = "Волновое сопротивление"
RESULT_HEADING = ("Волновое", "сопротивление")


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def start_accessibility_bus():
    """Asks the session bus for the accessibility bus, which starts it; returns its address."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE,
                              WAIT * 1000, None)
    return reply.unpack()[0]


# Imported only once the accessibility bus is up: the library connects to it on import.
pyatspi = None


def pump():
    """Lets the library take in the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


# The program under test; a wait for it fails at once when it has ended.
program_process = None


def wait_until(what, probe, timeout=WAIT):
    """Polls probe until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        if program_process is not None and program_process.poll() is not None:
            raise Failure(f"the program ended with exit code {program_process.returncode} "
                          f"while waiting for {what}")
        try:
            value = probe()
        except (GLib.Error, RuntimeError, LookupError):
            value = None  # an object that went away or is not there yet
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


def fresh(accessible):
    """Drops what the library remembers of an object, so its name and states are read anew."""
    accessible.clearCache()
    return accessible


def descendants(root):
    found = []
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            found.append(child)
            found.extend(descendants(child))
    return found


def find(root, role, name):
    matches = [a for a in descendants(root) if a.getRole() == role and a.name == name]
    check(len(matches) == 1, f"expected one {role} named {name!r}, found {len(matches)}")
    return matches[0]


def do_action(accessible, *names):
    """Runs the first of the named actions that the object offers."""
    action = accessible.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            check(action.doAction(offered.index(name)), f"{name} on {accessible.name!r} refused")
            return
    raise Failure(f"{accessible.name!r} offers {offered}, none of {names}")


def type_into(field, text):
    check(field.queryEditableText().setTextContents(text), f"could not type into {field.name!r}")
    wait_until(f"{field.name!r} to read {text!r}",
               lambda: fresh(field).queryText().getText(0, -1) == text)


def is_enabled(accessible):
    return fresh(accessible).getState().contains(pyatspi.STATE_ENABLED)


class NameChanges:
    """Records which objects announced a new name, as a screen reader hears them."""

    def __init__(self):
        self.sources = []
        pyatspi.Registry.registerEventListener(self.heard, "object:property-change:accessible-name")

    def heard(self, event):
        self.sources.append(event.source)

    def clear(self):
        pump()
        self.sources.clear()

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.heard, "object:property-change:accessible-name")


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)

    def ours():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP_NAME and app.get_process_id() == pid:
                return app
        return None

    return wait_until(f"the application {APP_NAME!r} on the accessibility bus", ours)


def top_level(app, roles, name):
    """The application's window with one of the roles and the caption, or None."""
    for i in range(fresh(app).childCount):
        child = app.getChildAtIndex(i)
        if child is not None and fresh(child).getRole() in roles and child.name == name:
            return child
    return None


def run(program):
    address = start_accessibility_bus()
    print(f"accessibility bus: {address}")
    global pyatspi
    import pyatspi as library
    pyatspi = library

    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)  # the real window system, not an off-screen one
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="ru_RU.UTF-8")
    process = subprocess.Popen([program], env=env)
    global program_process
    program_process = process
    try:
        run_steps(process)
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(5)


def run_steps(process):
    app = find_application(process.pid)
    window = wait_until(f"the window {WINDOW_CAPTION!r}", lambda: top_level(app, [pyatspi.ROLE_FRAME], WINDOW_CAPTION))
    wait_until("all controls", lambda: len(descendants(window)) >= 24)

    field_d = find(window, pyatspi.ROLE_TEXT, "D mm")
    field_small_d = find(window, pyatspi.ROLE_TEXT, "d mm")
    field_e = find(window, pyatspi.ROLE_TEXT, "E дэ.п.")
    field_h = find(window, pyatspi.ROLE_TEXT, "H m")
    calculate = find(window, pyatspi.ROLE_PUSH_BUTTON, "Расчет")
    leave = find(window, pyatspi.ROLE_PUSH_BUTTON, "Выход")
    single_wire = find(window, pyatspi.ROLE_RADIO_BUTTON, "Однопроводный")
    frame = find(window, pyatspi.ROLE_PANEL, RESULT_FRAME)
    results = [a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_LABEL and a.name not in RESULT_HEADING]
    check(len(results) == 1, f"expected one result label in {RESULT_FRAME!r}, found {len(results)}")
    result = results[0]
    check(result.name == "", f"result before any calculation: {result.name!r}")
    formulas = [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith("Z=")]
    check(len(formulas) == 1, f"expected one formula label, found {len(formulas)}")
    formula = formulas[0]
    print("found the window and its controls")

    # A coaxial cable, typed with the decimal comma of the Russian regional settings.
    changes = NameChanges()
    type_into(field_d, "4,8")
    type_into(field_small_d, "1")
    type_into(field_e, "2,2")
    changes.clear()
    do_action(calculate, "Press")
    expected = "63,4536399841309  Ом"
    wait_until(f"the result {expected!r}", lambda: fresh(result).name == expected)
    wait_until("the result to be announced", lambda: any(s == result for s in changes.sources))
    print(f"result read and announced: {result.name!r}")

    # A field that is no number: the error box, closed with its OK; the result stays.
    type_into(field_d, "abc")
    do_action(calculate, "Press")
    dialog_roles = [pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG]
    dialog = wait_until(f"the error box {DIALOG_CAPTION!r}", lambda: top_level(app, dialog_roles, DIALOG_CAPTION))
    message = "'abc' is not a valid floating point value."
    shown = [a.name for a in descendants(dialog)] + [dialog.description]
    check(message in shown, f"error box says {shown}, not {message!r}")
    do_action(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
    wait_until("the error box to close", lambda: not top_level(app, dialog_roles, DIALOG_CAPTION))
    check(fresh(result).name == expected, f"result after the failure: {result.name!r}")
    print("error box read and closed")

    # The single wire above ground: its formula, H in use and d out of use.
    check(not is_enabled(field_h), "H enabled for a coaxial cable")
    do_action(single_wire, "Toggle", "Press")
    single_formula = "Z=60*ln((4*h)/d1)"
    wait_until(f"the formula {single_formula!r}", lambda: fresh(formula).name == single_formula)
    wait_until("H to be enabled", lambda: is_enabled(field_h))
    check(not is_enabled(field_small_d), "d still enabled for a single wire")
    print("switched to the single wire")
    changes.stop()

    global program_process
    program_process = None  # from here on its end is what is awaited
    do_action(leave, "Press")
    try:
        code = process.wait(WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after \"Выход\"")
    check(code == 0, f"the program ended with exit code {code}")
    print("ended with exit code 0")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2

    def out_of_time(_signum, _frame):
        raise Failure(f"the whole run took longer than {RUN_LIMIT} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(RUN_LIMIT)
    try:
        run(os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
