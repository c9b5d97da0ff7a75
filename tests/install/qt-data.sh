#!/usr/bin/env bash
# Usage: qt-data.sh PROGRAM
# Qt built to reduce relocations goes on using its own data, so a copy of it that the linker
# made in the program (a COPY relocation) is one Qt never sees, and the program dies in
# QApplication's constructor. Code built as -fPIE, at the compile or at a link-time-optimised
# link, makes such copies (docs/build-and-tests.md#link-time-optimisation).
source "$(dirname "$0")/common.sh"
require_tools readelf
program=$1
[ -x "$program" ] || fail "no built program at $program"
copies=$(readelf -rW "$program" | awk '$3 ~ /_COPY$/ && $5 ~ /@Qt_/ { print $5 }')
[ -z "$copies" ] || fail "$program holds copies of Qt's data, which Qt does not use:"$'\n'"$copies"
echo "$program reaches Qt's data in Qt: no copy relocations against it"
