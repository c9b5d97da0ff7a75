#!/usr/bin/env bash
# Usage: with-own-comic-sans.sh COMMAND [ARG...]
# Runs COMMAND where fontconfig has a face of the family "Comic Sans MS", as for a player who has
# installed the original: Debian's Comic Neue, copied into a folder of its own and renamed there as
# fontconfig scans it. Nothing of the machine's own fonts or font caches changes.
set -euo pipefail
fail() { echo "with-own-comic-sans: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/missing-tool.sh"
[ $# -ge 1 ] || fail "usage: with-own-comic-sans.sh COMMAND [ARG...]"
[ -f /etc/fonts/fonts.conf ] || fail "fontconfig's /etc/fonts/fonts.conf is missing; install the Debian package fontconfig-config"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/fonts" "$scratch/cache"
for style in Regular Bold; do
  face=$(find /usr/share/fonts -name "ComicNeue-$style.*" -print -quit)
  [ -n "$face" ] || missing_tool "Comic Neue $style is missing; install the Debian package fonts-comic-neue"
  cp "$face" "$scratch/fonts/"
done

# The private cache comes first, so that whatever fontconfig scans afresh is written there alone.
cat >"$scratch/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$scratch/cache</cachedir>
  <include>/etc/fonts/fonts.conf</include>
  <dir>$scratch/fonts</dir>
  <match target="scan">
    <test name="file" compare="contains"><string>$scratch/fonts/</string></test>
    <edit name="family" mode="assign_replace"><string>Comic Sans MS</string></edit>
  </match>
</fontconfig>
CONF
export FONTCONFIG_FILE=$scratch/fonts.conf
"$@"
