#!/usr/bin/python3
"""Runs Orca with its debug log written line by line, so each utterance can be read at once.

Usage: orca-logging.py LOG [ORCA-ARGUMENT...]
Orca 43 and 48 open their --debug-file with full buffering and write it only now and then; their
SIGTERM handler is Python's, which runs only when some event reaches Orca, so here the main loop
runs it at once, and a stopped Orca is gone, not a silent listener that still holds keys. Orca 51
writes its log line by line and ends on SIGTERM through its main loop by itself.
"""

import builtins
import runpy
import signal
import sys

from gi.repository import GLib

log = sys.argv[1]
plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open


def watch_for_stop():
    # Once the main loop runs, after Orca has set its own handlers. One that Orca left to GLib
    # is no Python function.
    orcas_own = signal.getsignal(signal.SIGTERM)
    if callable(orcas_own):

        def shut_down():
            orcas_own(signal.SIGTERM, None)
            return GLib.SOURCE_REMOVE

        GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, shut_down)
    return GLib.SOURCE_REMOVE


GLib.idle_add(watch_for_stop)
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
