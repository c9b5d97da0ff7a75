#!/usr/bin/python3
"""Reads the game's windows and presses its controls as a screen reader does, over AT-SPI.

Usage:
  atspi.py show TITLE              what the window shows, one "role|name|text" line an object
  atspi.py wait TITLE REGEX        waits until a line matches, and prints it
  atspi.py wait-not TITLE REGEX    waits until no line matches
  atspi.py wait-active TITLE       waits until the window is the active one, the keyboard's
  atspi.py windows PID             the titles of that program's shown windows, one a line
  atspi.py act TITLE ROLE NAME     does the first action of that shown control (press, toggle)
  atspi.py act-nowait TITLE ROLE NAME
                                   the same, for a control that opens a modal window: the
                                   reply to an action waits for the modal run that it starts,
                                   so this one asks for none

A role is named after its Atspi.Role member ("push-button" for PUSH_BUTTON, "menu-item",
"check-box", "label", "text"), the same on every release; the names AT-SPI gives roles are not
(at-spi2-core 2.52 renamed "push button" to "button").

Every wait ends after E2E_TIMEOUT seconds with the window's lines on stderr and exit code 1.
"""

import os
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "20"))
POLL = 0.05


class NotShown(Exception):
    pass


def window(title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        # Each poll must see what the window shows now, not what was last announced. The cache is
        # emptied, not turned off: libatspi takes in an event that comes while it waits for a
        # reply inside that wait, and for a change of an object's children it reads the object's
        # states there, which with no cache asks the bus again and never returns (the sanitized
        # game on Debian 13 with xdg-desktop-portal installed hung every KWin test so).
        app.clear_cache()
        for j in range(app.get_child_count()):
            top = app.get_child_at_index(j)
            if top is not None and top.get_name() == title and shown(top):
                return top
    raise NotShown(f"no window '{title}' is shown")


def shown(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def text_of(accessible):
    if "Text" not in accessible.get_interfaces():
        return ""
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def controls(top):
    """The shown objects below a window, depth first."""
    for i in range(top.get_child_count()):
        child = top.get_child_at_index(i)
        if child is None or not shown(child):
            continue
        yield child
        yield from controls(child)


# The harness's names for roles, each tied to an Atspi.Role member: a member keeps its name
# across releases while the role's nick and shown name change (at-spi2-core 2.52 renamed
# PUSH_BUTTON's to "button", keeping PUSH_BUTTON as another name of BUTTON). Other roles go by
# their nick.
ROLE_NAMES = {getattr(Atspi.Role, member): member.lower().replace("_", "-")
              for member in ("PUSH_BUTTON", "CHECK_BOX", "MENU_BAR", "MENU_ITEM", "LABEL", "TEXT", "FILLER")}


def role_name(role):
    return ROLE_NAMES.get(role, role.value_nick)


def role_named(name):
    for role, known in ROLE_NAMES.items():
        if known == name:
            return role
    raise RuntimeError(f"the harness names no role '{name}'; it knows {', '.join(ROLE_NAMES.values())}")


def lines(title):
    return [f"{role_name(c.get_role())}|{c.get_name()}|{text_of(c)}" for c in controls(window(title))]


def poll(title, done):
    """Calls done(lines) until it returns something true; returns that."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while True:
        try:
            last = lines(title)
            result = done(last)
            if result:
                return result
        except (NotShown, GLib.Error) as error:
            last = [str(error)]
        if time.monotonic() > deadline:
            raise TimeoutError("\n".join([f"gave up after {TIMEOUT:g}s; the window shows:"] + last))
        time.sleep(POLL)


def show(title):
    print("\n".join(poll(title, lambda found: found or ["(nothing)"])))


def wait(title, pattern):
    regex = re.compile(pattern)
    print(poll(title, lambda found: next((line for line in found if regex.search(line)), None)))


def wait_not(title, pattern):
    regex = re.compile(pattern)
    poll(title, lambda found: not any(regex.search(line) for line in found))


def control_with_action(title, role_label, name):
    role = role_named(role_label)

    def target(_):
        for c in controls(window(title)):
            if c.get_role() == role and c.get_name() == name:
                return c
        return None

    control = poll(title, target)
    if Atspi.Action.get_n_actions(control) < 1:
        raise RuntimeError(f"{role_label} '{name}' has no action")
    return control


def wait_active(title):
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            if window(title).get_state_set().contains(Atspi.StateType.ACTIVE):
                return
            last = f"the window '{title}' is not active"
        except (NotShown, GLib.Error) as error:
            last = str(error)
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up after {TIMEOUT:g}s: {last}")
        time.sleep(POLL)


def windows(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != int(pid):
            continue
        app.clear_cache()
        for j in range(app.get_child_count()):
            top = app.get_child_at_index(j)
            if top is not None and shown(top):
                print(top.get_name())


def act(title, role, name):
    if not Atspi.Action.do_action(control_with_action(title, role, name), 0):
        raise RuntimeError(f"{role} '{name}' refused its action")


def act_nowait(title, role, name):
    control = control_with_action(title, role, name)
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    message = Gio.DBusMessage.new_method_call(control.app.bus_name, control.path,
                                              "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
    bus.flush_sync()


COMMANDS = {"show": (show, 1), "wait": (wait, 2), "wait-not": (wait_not, 2),
            "wait-active": (wait_active, 1), "windows": (windows, 1),
            "act": (act, 3), "act-nowait": (act_nowait, 3)}


def main(argv):
    if len(argv) < 2 or argv[1] not in COMMANDS or len(argv) - 2 != COMMANDS[argv[1]][1]:
        sys.stderr.write(__doc__)
        return 2
    command, _ = COMMANDS[argv[1]]
    try:
        command(*argv[2:])
    except (TimeoutError, RuntimeError, GLib.Error) as error:
        sys.stderr.write(f"atspi.py {' '.join(argv[1:])}: {error}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
