#!/usr/bin/env bash
# Usage: with-colour-scheme.sh SCHEME COMMAND [ARG...]
# Runs COMMAND on a virtual X display of its own under one of the desktop colour schemes a
# player may have, each set up as that desktop does, in a home folder of its own:
#   light          Qt's own light palette, no desktop theme
#   breeze-dark    KDE's Breeze Dark, read by Qt's KDE theme from kdeglobals
#   adwaita-dark   GNOME's dark Adwaita through the gtk3 platform theme
#   qt6ct-darker   qt6ct with its "darker" colour scheme
#   high-contrast  a high-contrast KDE colour set: white text on black
# SCHEME is exported as KUBREL_COLOUR_SCHEME for the command to name in its report.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "with-colour-scheme: $*" >&2; exit 1; }
[ $# -ge 2 ] || fail "usage: with-colour-scheme.sh SCHEME COMMAND [ARG...]"
scheme=$1
shift
source "$here/../support/missing-tool.sh"
command -v Xvfb >/dev/null || missing_tool "Xvfb is missing; install the Debian package xvfb"

scratch=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Nothing of the caller's desktop may leak into the scheme under test.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME XDG_CURRENT_DESKTOP KDE_FULL_SESSION \
      KDE_SESSION_VERSION KDEHOME DBUS_SESSION_BUS_ADDRESS
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

need_plugin() {
  [ -n "$(find /usr/lib -path "*/qt6/plugins/platformthemes/$1" -print -quit 2>/dev/null)" ] ||
    missing_tool "Qt's platform theme $1 is missing; install the Debian package $2"
}

kde() {
  cp "$here/schemes/$1.kdeglobals" "$XDG_CONFIG_HOME/kdeglobals"
  export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
}

case "$scheme" in
  light) ;;
  breeze-dark | high-contrast) kde "$scheme" ;;
  adwaita-dark)
    need_plugin libqgtk3.so qt6-gtk-platformtheme
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    ;;
  qt6ct-darker)
    need_plugin libqt6ct.so qt6ct
    [ -f /usr/share/qt6ct/colors/darker.conf ] || missing_tool "qt6ct's darker scheme is missing; install the Debian package qt6ct"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cp "$here/schemes/qt6ct-darker.conf" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct
    ;;
  *) fail "unknown scheme $scheme: light, breeze-dark, adwaita-dark, qt6ct-darker or high-contrast" ;;
esac
export KUBREL_COLOUR_SCHEME=$scheme

# Xvfb picks a free display itself and names it once it accepts clients, so runs side by side
# never race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb gave no display within 10 s"
export DISPLAY=":$(head -n 1 "$scratch/display")" QT_QPA_PLATFORM=xcb

"$@"
