#!/usr/bin/python3
"""A user's hands and eyes on a headless GNOME, for the GNOME end-to-end tests.

Reads one command a line on standard input and answers each with one line, "ok" or
"error: WHY":
  move X Y        the pointer to X,Y of the screen
  down / up       the left button
  key CHORD...    each chord in turn, as NAME or NAME+NAME... (X keysym names): its keys
                  pressed in order, then released in reverse
  shot FILE       the screen as the compositor shows it, as a PNG
The hands are a remote-desktop session of mutter's own (org.gnome.Mutter.RemoteDesktop), so every
event goes through the compositor as a real device's would. The eyes are GNOME Shell's screenshot
service, which answers only its known callers: this program owns one of their names.
"""
import ctypes
import sys

from gi.repository import Gio, GLib

# Key names as X and xkbcommon know them; Qt depends on the library, so it is there.
XKB = ctypes.CDLL("libxkbcommon.so.0")
XKB.xkb_keysym_from_name.argtypes = [ctypes.c_char_p, ctypes.c_int]
XKB.xkb_keysym_from_name.restype = ctypes.c_uint32

BTN_LEFT = 0x110
# Far enough to reach the screen's corner from anywhere: mutter keeps the pointer on the screen.
TO_CORNER = -100000.0


class Compositor:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "RequestName", GLib.Variant("(su)", ("org.gnome.Screenshot", 4)))
        (path,) = self.call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                            "org.gnome.Mutter.RemoteDesktop", "CreateSession", None)
        self.session = path
        self.remote("Start")
        self.pointer = None
        self.pressed = False

    def call(self, name, path, interface, method, args):
        reply = self.bus.call_sync(name, path, interface, method, args, None,
                                   Gio.DBusCallFlags.NONE, 10000, None)
        return reply.unpack() if reply else ()

    def remote(self, method, args=None):
        return self.call("org.gnome.Mutter.RemoteDesktop", self.session,
                         "org.gnome.Mutter.RemoteDesktop.Session", method, args)

    # Relative motion needs no screen-cast stream; from the corner it lands where it is meant to.
    # With the button held the pointer goes straight there, as a hand dragging does: by way of
    # the corner it would drag the window to the screen's edge, where GNOME tiles it.
    def move(self, x, y):
        if self.pointer is None or not self.pressed:
            self.relative(TO_CORNER, TO_CORNER)
            self.pointer = (0, 0)
        self.relative(x - self.pointer[0], y - self.pointer[1])
        self.pointer = (x, y)

    def relative(self, dx, dy):
        self.remote("NotifyPointerMotionRelative", GLib.Variant("(dd)", (float(dx), float(dy))))

    def button(self, pressed):
        self.remote("NotifyPointerButton", GLib.Variant("(ib)", (BTN_LEFT, pressed)))
        self.pressed = pressed

    def chord(self, names):
        syms = []
        for name in names:
            sym = XKB.xkb_keysym_from_name(name.encode(), 0)
            if sym == 0:
                raise ValueError(f"no key named {name}")
            syms.append(sym)
        for sym in syms:
            self.remote("NotifyKeyboardKeysym", GLib.Variant("(ub)", (sym, True)))
        for sym in reversed(syms):
            self.remote("NotifyKeyboardKeysym", GLib.Variant("(ub)", (sym, False)))

    def shot(self, file):
        ok, _ = self.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                          "org.gnome.Shell.Screenshot", "Screenshot",
                          GLib.Variant("(bbs)", (False, False, file)))
        if not ok:
            raise RuntimeError(f"GNOME Shell took no screenshot into {file}")


def run(compositor, words):
    match words:
        case ["move", x, y]:
            compositor.move(int(x), int(y))
        case ["down"]:
            compositor.button(True)
        case ["up"]:
            compositor.button(False)
        case ["key", *chords] if chords:
            for chord in chords:
                compositor.chord(chord.split("+"))
        case ["shot", file]:
            compositor.shot(file)
        case _:
            raise ValueError(f"not a command: {' '.join(words)}")


def main():
    try:
        compositor = Compositor()
    except GLib.Error as error:
        print(f"error: no remote-desktop session on the compositor: {error.message}", flush=True)
        return 1
    print("ok", flush=True)
    for line in sys.stdin:
        try:
            run(compositor, line.split())
            print("ok", flush=True)
        except (GLib.Error, ValueError, RuntimeError) as error:
            print(f"error: {getattr(error, 'message', error)}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
