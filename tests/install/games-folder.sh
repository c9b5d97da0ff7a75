#!/usr/bin/env bash
# Usage: games-folder.sh SOURCE_DIR SCRATCH_DIR GAME
# The games folder is a packager's choice: configured with KUBREL_INSTALL_GAMESDIR=bin, as Fedora
# and Arch have it, the install puts the game in bin/, not games/, and its desktop entry names it
# there. The scratch build is configured only; GAME, the game as built here, stands in for its
# own, as what is checked is where the install puts it.
source "$(dirname "$0")/common.sh"
require_tools ninja
source_dir=$1 scratch=$2 built=$3
build=$scratch/build stage=$scratch/stage
[ -x "$built" ] || fail "no built game at $built"
rm -rf "$scratch" && mkdir -p "$scratch" || fail "cannot make $scratch"

cmake -S "$source_dir" -B "$build" -G Ninja -DKUBREL_TESTS=OFF -DKUBREL_INSTALL_GAMESDIR=bin \
  >"$scratch/configure.log" 2>&1 || fail "cannot configure with KUBREL_INSTALL_GAMESDIR=bin: $(tail -n 20 "$scratch/configure.log")"
# A documented choice: cmake -LH and the GUIs show what it is for.
cmake -N -LH "$build" | grep -B1 -xF 'KUBREL_INSTALL_GAMESDIR:STRING=bin' | grep -q '^// .*games.*bin' ||
  fail "KUBREL_INSTALL_GAMESDIR is not a documented choice in the cache: $(cmake -N -LH "$build" | grep -B1 KUBREL_INSTALL_GAMESDIR)"

cp "$built" "$build/src/kubrel" || fail "cannot put the built game into the scratch build"
cmake --build "$build" --target kubrel_docs kubrel_icon_png >"$scratch/build.log" 2>&1 ||
  fail "cannot build the icon and the manual pages: $(tail -n 20 "$scratch/build.log")"
cmake --install "$build" --prefix "$stage" >/dev/null || fail "cannot install the scratch build"

[ -x "$stage/bin/kubrel" ] || fail "bin/kubrel is missing or not executable with KUBREL_INSTALL_GAMESDIR=bin"
[ ! -e "$stage/games" ] || fail "games/ is installed too: $(ls -A "$stage/games")"
exec=$(sed -n 's/^Exec=//p' "$stage/share/applications/$id.desktop")
[ "$exec" = "$stage/bin/kubrel" ] || fail "the desktop entry runs '$exec', not $stage/bin/kubrel"
echo "games folder: bin/kubrel, and the desktop entry runs it"
