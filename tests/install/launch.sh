#!/usr/bin/env bash
# Usage: launch.sh DEB_DIR
# Installs the .deb on this very system, so it runs only as root in CI.
source "$(dirname "$0")/common.sh"
if [ "$(id -u)" -ne 0 ] || [ "${CI:-}" != true ]; then
  echo "skipped: needs root and CI=true, because it installs the package system-wide"
  exit 77
fi
debs=("$1"/kubrel_*.deb)
[ -f "${debs[0]}" ] || fail "no kubrel_*.deb in $1"

export DEBIAN_FRONTEND=noninteractive
trap 'apt-get remove -y -q kubrel >/dev/null || echo "could not remove kubrel" >&2' EXIT
apt-get install -y -q "$(realpath "${debs[0]}")"
# Start the game the way a desktop does: by the command its installed entry names.
desktop=/usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "$desktop was not installed"
game=$(sed -n 's/^Exec=//p' "$desktop")
[ "$game" = /usr/games/kubrel ] || fail "$desktop runs '$game', not /usr/games/kubrel"
[ -x "$game" ] || fail "$game was not installed"

# Ask for Russian, but only through a locale that exists: under a missing one Xlib
# garbles the WM_NAME that xdotool matches.
loc=$(locale -a | grep -ixE 'ru_RU\.utf-?8' | head -n 1 || true)
export LC_ALL=${loc:-C.UTF-8} LANGUAGE=ru
GAME=$game xvfb-run -a bash -c '
  "$GAME" &
  pid=$!
  rc=0
  timeout 30 xdotool search --sync --name Кубрель >/dev/null || rc=$?
  kill "$pid" 2>/dev/null || rc=1
  wait "$pid" 2>/dev/null || true
  exit "$rc"
' || fail "no window named Кубрель appeared within 30 s"
echo "installed game started and showed its window"
