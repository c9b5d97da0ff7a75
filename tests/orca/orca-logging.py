#!/usr/bin/python3
"""Runs Orca with its debug log written line by line, so each utterance can be read at once.

Usage: orca-logging.py LOG [ORCA-ARGUMENT...]
Orca opens its --debug-file with full buffering and writes it only now and then.
"""

import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
