#!/usr/bin/env bash
# Usage: deb.sh BUILD_DIR OUT_DIR VERSION
# Builds the .deb with CPack and checks its control data and contents.
source "$(dirname "$0")/common.sh"
require_deb_tools
build=$1 out=$2 version=$3

rm -rf "$out"
mkdir -p "$out"
(umask 022 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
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
for dep in libqt6widgets6 libc6 qt6-qpa-plugins qt6-translations-l10n; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
# The faces the game puts in place of the designed ones (vcl/Graphics.cpp), from the packages
# that hold them on this release: Liberation 2 is a package of another name on Debian 12 and 13.
for face in "Liberation Sans" Comfortaa; do
  file=$(fc-match -f '%{file}' "$face:style=Regular")
  [ "$(fc-match -f '%{family[0]}' "$face:style=Regular")" = "$face" ] ||
    fail "fontconfig has no $face here (scripts/install-deps installs it); it offers $file"
  holder=$(dpkg-query -S "$file" | cut -d: -f1) || fail "no package holds $file"
  grep -qE "(^|, )$holder( |,|$)" <<<"$depends" || fail "Depends lacks $holder, which holds $face here: $depends"
done

grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$(field Recommends)" ||
  fail "Recommends lacks qt6-wayland: $(field Recommends)"
# Qt's SVG icon engine, which draws SVG icon themes, from the package that holds it on this release.
svg_engine=$(find /usr/lib -path '*/qt6/plugins/iconengines/libqsvgicon.so' -print -quit)
[ -n "$svg_engine" ] || fail "Qt's SVG icon engine is not installed here (scripts/install-deps installs it)"
holder=$(dpkg-query -S "$svg_engine" | cut -d: -f1) || fail "no package holds $svg_engine"
grep -qE "(^|, )$holder( |,|$)" <<<"$(field Recommends)" ||
  fail "Recommends lacks $holder, which holds Qt's SVG icon engine here: $(field Recommends)"

# Every name is this release's own: a package of it, installed here, and none that only stands in
# for another under an older name.
for name in $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends $(field Recommends)"); do
  summary=$(dpkg-query -W -f='${db:Status-Abbrev}${binary:Summary}' "$name" 2>/dev/null) ||
    fail "the package depends on $name, which is not installed here"
  [[ $summary == ii* ]] || fail "the package depends on $name, which is not installed here"
  ! grep -qiE 'transitional|dummy' <<<"$summary" ||
    fail "the package depends on $name, which this release keeps only as a transitional package: ${summary:3}"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $NF }')
for f in usr/games/kubrel \
         usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/32x32/apps/$id.png \
         usr/share/icons/hicolor/scalable/apps/$id.svg \
         usr/share/man/man6/kubrel.6.gz \
         usr/share/man/ru/man6/kubrel.6.gz \
         usr/share/doc/kubrel/changelog.gz \
         usr/share/doc/kubrel/copyright; do
  grep -qE "^[-rwx]+ \./$f$" <<<"$contents" || fail "package lacks /$f"
done
grep -qE '^-rwxr-xr-x \./usr/games/kubrel$' <<<"$contents" || fail "/usr/games/kubrel is not mode 0755"
! grep -q ' \./usr/bin/' <<<"$contents" || fail "package installs into /usr/bin; the game belongs in /usr/games"

root=$out/root
dpkg-deb -x "$deb" "$root"
exec=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ "$exec" = /usr/games/kubrel ] || fail "the desktop entry runs '$exec', not /usr/games/kubrel"

gunzip -c "$root/usr/share/doc/kubrel/changelog.gz" >"$out/changelog"
logged=$(dpkg-parsechangelog -l "$out/changelog" -S Version) || fail "the packaged changelog does not parse"
[ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, the package $version"

dep5=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -n 1 "$root/usr/share/doc/kubrel/copyright")" = "Format: $dep5" ] ||
  fail "usr/share/doc/kubrel/copyright is not in the machine-readable format"
echo "package OK: $(basename "$deb")"
