#!/usr/bin/env bash
# Usage: install-tree.sh BUILD_DIR STAGE_DIR
# Installs the build into a scratch prefix and checks what a desktop needs is there.
source "$(dirname "$0")/common.sh"
require_tools desktop-file-validate appstreamcli identify man lexgrog
build=$1 stage=$2

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

game=$stage/games/kubrel
[ -x "$game" ] || fail "games/kubrel is missing or not executable"
[ ! -e "$stage/bin/kubrel" ] || fail "bin/kubrel is installed too; the game belongs in games/ only"
desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
png=$stage/share/icons/hicolor/32x32/apps/$id.png
svg=$stage/share/icons/hicolor/scalable/apps/$id.svg
man=$stage/share/man/man6/kubrel.6.gz
man_ru=$stage/share/man/ru/man6/kubrel.6.gz
doc=$stage/share/doc/kubrel
for f in "$desktop" "$metainfo" "$png" "$svg" "$man" "$man_ru" "$doc/changelog.gz" "$doc/copyright"; do
  [ -s "$f" ] || fail "${f#"$stage"/} is missing"
done

validate_desktop "$desktop"
validate_metainfo "$metainfo"
# The tree check also ties the metainfo to its desktop file and icons.
check_appstream validate-tree "$stage"

size=$(identify -format '%m %wx%h' "$png")
[ "$size" = "PNG 32x32" ] || fail "32x32 icon is '$size'"
exec=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec" = "$game" ] || fail "the desktop entry runs '$exec', not the installed $game"
check_manpage "$man" Latin
check_manpage "$man_ru" Cyrillic
echo "installed tree OK"
