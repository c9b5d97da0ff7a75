#!/usr/bin/env bash
# Usage: install-tree.sh BUILD_DIR STAGE_DIR
# Installs the build into a scratch prefix and checks what a desktop needs is there.
source "$(dirname "$0")/common.sh"
build=$1 stage=$2
id=org.kubrel.Kubrel

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

[ -x "$stage/bin/kubrel" ] || fail "bin/kubrel is missing or not executable"
desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
png=$stage/share/icons/hicolor/32x32/apps/$id.png
svg=$stage/share/icons/hicolor/scalable/apps/$id.svg
for f in "$desktop" "$metainfo" "$png" "$svg" "$stage/share/doc/kubrel/copyright"; do
  [ -s "$f" ] || fail "${f#"$stage"/} is missing"
done

validate_desktop "$desktop"
validate_metainfo "$metainfo"
# The tree check also ties the metainfo to its desktop file and icons.
appstreamcli validate-tree --no-net --no-color "$stage" || fail "appstreamcli validate-tree"

size=$(identify -format '%m %wx%h' "$png")
[ "$size" = "PNG 32x32" ] || fail "32x32 icon is '$size'"
grep -qx 'Exec=kubrel' "$desktop" || fail "desktop file does not run kubrel"
echo "installed tree OK"
