#!/usr/bin/env bash
# Usage: deb.sh BUILD_DIR OUT_DIR VERSION
# Builds the .deb with CPack and checks its control data and contents.
source "$(dirname "$0")/common.sh"
build=$1 out=$2 version=$3
id=org.kubrel.Kubrel

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/kubrel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one kubrel_*.deb in $out"
deb=${debs[0]}

dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kubrel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', want $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
# libqt6widgets6 can only have come from dpkg-shlibdeps; the rest are declared by hand.
for dep in libqt6widgets6 libc6 qt6-qpa-plugins fonts-liberation2 fonts-comfortaa qt6-translations-l10n; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $NF }')
for f in usr/bin/kubrel \
         usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/32x32/apps/$id.png \
         usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/doc/kubrel/copyright; do
  grep -qE "^[-rwx]+ \./$f$" <<<"$contents" || fail "package lacks /$f"
done
grep -qE '^-rwxr-xr-x \./usr/bin/kubrel$' <<<"$contents" || fail "/usr/bin/kubrel is not mode 0755"
echo "package OK: $(basename "$deb")"
