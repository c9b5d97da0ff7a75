#!/usr/bin/python3
"""Prints the windows in sway's tree (swaymsg -t get_tree -r on stdin), one a line:

    con_id pid app_id shell focused x,y WxH(outer) WxH(surface) title

tab-separated. The outer size is the frame as the compositor draws it; the surface size is the
window geometry the client declared.
"""

import json
import sys


def views(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        if child.get("type") in ("con", "floating_con") and child.get("pid"):
            yield child
        yield from views(child)


def size(rect):
    return f"{rect['width']}x{rect['height']}"


def main():
    for view in views(json.load(sys.stdin)):
        rect = view["rect"]
        print("\t".join([
            str(view["id"]),
            str(view["pid"]),
            view.get("app_id") or "-",
            view.get("shell") or "-",
            "1" if view.get("focused") else "0",
            f"{rect['x']},{rect['y']}",
            size(rect),
            size(view["geometry"]),
            view.get("name") or "",
        ]))


if __name__ == "__main__":
    main()
