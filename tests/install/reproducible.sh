#!/usr/bin/env bash
# Usage: reproducible.sh DEB_DIR GAME SOURCE_DIR BUILD_DIR
# The cheap half of reproducibility, for every run: the package holds no time but
# SOURCE_DATE_EPOCH and no file mode from the builder's umask, and the game (before stripping,
# which is what its build-id is computed over) names neither the checkout nor the build folder.
# scripts/check-reproducible builds twice and compares the bytes.
source "$(dirname "$0")/common.sh"
require_deb_tools
require_tools ar
out=$1 game=$2 src=$3 build=$4
debs=("$out"/kubrel_*.deb)
[ -f "${debs[0]}" ] || fail "no kubrel_*.deb in $out"
deb=${debs[0]}

# As cpack chose it (cmake/CPackReproducible.cmake.in): the builder's, else the last commit's,
# else, where git cannot read the history (none, or a checkout of another user's), the changelog's.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct 2>/dev/null)} || epoch=
[ -n "$epoch" ] || epoch=$(dpkg-parsechangelog -l "$src/doc/changelog" -S Timestamp) ||
  fail "no SOURCE_DATE_EPOCH, no history git can read in $src, and no changelog time"

# ar's table: mode, owner/group, size, then the time as month day hh:mm year.
while read -r mode owner _ month day hm year name; do
  [ "$mode $owner" = "rw-r--r-- 0/0" ] || fail "$name in the .deb is $mode $owner, want rw-r--r-- 0/0"
  when=$(TZ=UTC date -d "$month $day $hm $year" +%s)
  # ar shows minutes only.
  ((epoch - when >= 0 && epoch - when < 60)) ||
    fail "$name in the .deb is dated $month $day $hm $year, not SOURCE_DATE_EPOCH $epoch"
done < <(TZ=UTC ar tv "$deb")

tmp=$out/reproducible
rm -rf "$tmp" && mkdir -p "$tmp"
(cd "$tmp" && ar x "$deb") || fail "cannot unpack $deb"
for part in control data; do
  tarball=$tmp/$part.tar.gz
  # Bytes 4-7 of a gzip header are its time; 0 means none.
  [ "$(od -An -tu4 -j4 -N4 "$tarball" | tr -d ' ')" = 0 ] || fail "$part.tar.gz carries a gzip time"
  tar --numeric-owner --full-time -tvzf "$tarball" | while read -r mode owner _ day time name; do
    when=$(TZ=UTC date -d "$day $time" +%s)
    [ "$when" -le "$epoch" ] || fail "$name in $part.tar.gz is dated $day $time, after SOURCE_DATE_EPOCH $epoch"
    [ "$owner" = 0/0 ] || fail "$name in $part.tar.gz belongs to $owner"
  done || exit 1
done

for dir in "$src" "$build"; do
  ! grep -qaF "$dir" "$game" || fail "$game names $dir: the build-id would change with the folder"
done
root=$tmp/root
mkdir -p "$root" && tar -xzf "$tmp/data.tar.gz" -C "$root"
png=$root/usr/share/icons/hicolor/32x32/apps/org.kubrel.Kubrel.png
[ -f "$png" ] || fail "the package has no 32x32 icon"
! grep -qaE 'tIME|date:(create|modify)' "$png" || fail "the packaged icon carries the time it was made"
echo "reproducible so far: times are SOURCE_DATE_EPOCH ($epoch), no build paths, no umask"
