#!/usr/bin/python3
"""Sets the one screen of a headless GNOME to a scale, as GNOME's display settings do.

Usage: scale.py SCALE. Through mutter's org.gnome.Mutter.DisplayConfig, which every mutter has;
the scale applied is the screen's supported one nearest SCALE (mutter offers those that give a
whole number of logical pixels), and is printed.
"""
import sys

from gi.repository import Gio, GLib

NAME = "org.gnome.Mutter.DisplayConfig"
PATH = "/org/gnome/Mutter/DisplayConfig"
TEMPORARY = 1


def main(wanted):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(method, args, reply):
        return bus.call_sync(NAME, PATH, NAME, method, args, GLib.VariantType(reply),
                             Gio.DBusCallFlags.NONE, 10000, None).unpack()

    serial, monitors, _, _ = call("GetCurrentState", None, "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
    if len(monitors) != 1:
        raise SystemExit(f"scale.py: expected one screen, mutter has {len(monitors)}")
    (connector, _, _, _), modes, _ = monitors[0]
    current = [mode for mode in modes if mode[6].get("is-current")]
    if not current:
        raise SystemExit(f"scale.py: screen {connector} has no current mode")
    mode_id, _, _, _, _, scales, _ = current[0]
    scale = min(scales, key=lambda s: abs(s - wanted))
    logical = [(0, 0, scale, 0, True, [(connector, mode_id, {})])]
    call("ApplyMonitorsConfig", GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, TEMPORARY, logical, {})), "()")
    print(f"screen {connector} at scale {scale}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit("usage: scale.py SCALE")
    main(float(sys.argv[1]))
