#!/usr/bin/env bash
# Runs a command on a fresh Xvfb of its own that is never reset between clients, so that every
# program the command starts meets the same server state; the server ends with the command.
#
#   bench/with-xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail

fail() { echo "with-xvfb: $*" >&2; exit 1; }
source "$(dirname "$0")/../tests/support/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" 10 1280x1024x24

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" KUBREL_XVFB=1
unset QT_QPA_PLATFORMTHEME SESSION_MANAGER
"$@"
