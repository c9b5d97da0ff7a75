#!/usr/bin/env bash
# Usage: with-accessibility-bus.sh COMMAND [ARG...]
# Runs COMMAND as under a screen reader: on a virtual X display of its own, with a session bus
# that carries the accessibility bus, and with Qt told that assistive technology listens.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
fail() { echo "with-accessibility-bus: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/missing-tool.sh"
[ -x "$launcher" ] || missing_tool "$launcher is missing; install the Debian package at-spi2-core"
for tool in Xvfb dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || missing_tool "$tool is missing; install the Debian packages xvfb, dbus-daemon and dbus-bin"
done

source "$(dirname "$0")/../support/xvfb.sh"
scratch=$(mktemp -d)
cleanup() {
  stop_xvfb
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb "$scratch" 10 1280x1024x24
# The accessibility bus puts its socket in the runtime folder, or else in HOME's cache at a path
# named after the display only, which another run's bus can take over and a packager's check may
# not let it write.
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LAUNCHER=$launcher

dbus-run-session -- bash -c '
  "$LAUNCHER" --launch-immediately &
  launcher=$!
  # Qt looks for the accessibility bus once, at start: wait until the launcher answers for it.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  rc=0
  "$@" || rc=$?
  kill "$launcher" 2>/dev/null || true
  wait "$launcher" 2>/dev/null || true
  exit "$rc"
' with-accessibility-bus "$@"
