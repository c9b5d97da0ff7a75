#!/usr/bin/env bash
# Usage: unit-tree.sh CHECK
# The unit check run on a made-up tree: it must name each two units that include each other, with
# a source and its header one unit, the per-Qt variants one unit and a header that another unit
# defines part of that unit, and a loop of three units that no two close.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/lib/p/qt6.4 "$tree"/lib/p/qt6.8

# file PATH LINE...: writes the lines.
file() {
  local path=$tree/$1
  shift
  printf '%s\n' "$@" >"$path"
}

# A <-> B straight.
file lib/A.h '#pragma once'
file lib/A.cpp '#include "A.h"' '#include "B.h"'
file lib/B.h '#pragma once'
file lib/B.cpp '#include "B.h"' '#include "A.h"'
# C and the header whose function it defines, which includes C's own: one unit, no loop.
file lib/C.h '#pragma once'
file lib/CBridge.h '#pragma once' '#include "C.h"' '' 'int ToNumber(int Value);'
file lib/C.cpp '#include "C.h"' '#include "CBridge.h"' '' 'int ToNumber(int Value)' '{' '    return Value;' '}'
# D's variant for one Qt includes E, and E includes D: a loop only when the variant is D's, by its
# name alone.
file lib/p/D.h '#pragma once'
file lib/p/qt6.4/D.cpp '#include "lib/E.h"'
file lib/p/qt6.8/D.cpp '#pragma once'
file lib/E.h '#pragma once'
file lib/E.cpp '#include "E.h"' '#include "p/D.h"'
# F -> G -> H -> F, no two of them straight.
file lib/F.h '#pragma once'
file lib/F.cpp '#include "F.h"' '#include "G.h"'
file lib/G.h '#pragma once'
file lib/G.cpp '#include "G.h"' '#include "H.h"'
file lib/H.h '#pragma once'
file lib/H.cpp '#include "H.h"' '#include "F.h"'
# Below everything: no loop.
file lib/Base.h '#pragma once'
file lib/I.h '#pragma once' '#include "Base.h"'

status=0
found=$("$check" "$tree" lib 2>/dev/null) || status=$?
expected='lib/A <-> lib/B: lib/A.cpp:2 includes lib/B.h; lib/B.cpp:2 includes lib/A.h
lib/E <-> lib/p/D: lib/E.cpp:2 includes lib/p/D.h; lib/p/qt6.4/D.cpp:1 includes lib/E.h
units that reach each other through others: lib/F, lib/G, lib/H'
if [[ $status -ne 1 ]]; then
  echo "unit-tree.sh: the check ended with $status on a tree with loops, not 1" >&2
  exit 1
fi
if [[ $(sort <<<"$found") != "$(sort <<<"$expected")" ]]; then
  printf 'unit-tree.sh: the check found\n%s\ninstead of\n%s\n' "$found" "$expected" >&2
  exit 1
fi

# Without the loops the same check passes.
rm "$tree"/lib/B.cpp "$tree"/lib/E.cpp "$tree"/lib/H.cpp
"$check" "$tree" lib
