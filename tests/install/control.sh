#!/usr/bin/env bash
# Usage: control.sh SOURCE_DIR
# The source package's binary names what the game loads at run time by the very packages that
# cmake/debian-runtime-packages lists, every release's name among them, field by field: the
# list is also what scripts/install-deps installs, and the suite's own .deb depends on.
source "$(dirname "$0")/common.sh"
src=$1
control=$src/debian/control list=$src/cmake/debian-runtime-packages

# names FIELD: the package names of the binary's FIELD, one a line, without versions and
# substitutions, alternatives counted each.
names() {
  awk -v field="$1" '
    /^Package:/ { binary = 1 }
    binary && $0 ~ "^" field ":" { on = 1; sub("^" field ":", ""); print; next }
    on && /^[ \t]/ { print; next }
    { on = 0 }
  ' "$control" | tr ',|' '\n\n' | sed -E 's/\([^)]*\)//g; s/<[^>]*>//g; s/\$\{[^}]*\}//g; s/[[:space:]]//g' |
    grep -v '^$' | sort -u
}

for field in Depends Recommends; do
  want=$(awk -v field="$field" '$1 == field { print $2 }' "$list" | sort -u)
  got=$(names "$field")
  [ -n "$want" ] || fail "$list names no $field"
  [ "$got" = "$want" ] ||
    fail "debian/control's $field names"$'\n'"$got"$'\n'"but cmake/debian-runtime-packages lists"$'\n'"$want"
done
echo "debian/control depends on what cmake/debian-runtime-packages lists"
