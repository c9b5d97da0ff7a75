#!/usr/bin/env bash
# Usage: hardening.sh DEB_DIR GAME COMPILER FLAGS DEFINITIONS...
# The packaged game carries Debian's default hardening as Debian 13 defines it: PIE, stack
# protector, FORTIFY, full RELRO, stack clash protection and control-flow protection. Every check
# that this release's hardening-check makes has to come out "yes", save the two below that it
# cannot see in this game, and x86's control-flow marks where the system's start files lack them. lintian does not look for these. GAME is the game as built, before
# stripping: its debug information records how each part was compiled.
source "$(dirname "$0")/common.sh"
game=$1/root/usr/games/kubrel
built=$2 compiler=$3 flags=$4
shift 4
[ -x "$game" ] || fail "no packaged game at $game (install.deb unpacks it there)"
[ -x "$built" ] || fail "no built game at $built"
require_deb_tools
require_tools hardening-check readelf

# hardening-check sees FORTIFY only through checked calls (__memcpy_chk, ...). The game's
# memcpy, memset and memmove come from the standard library's inline code, with sizes known
# only at run time, where no checked variant applies; so it is told by what the compiler defines
# with the flags (FLAGS: a packager's own level, or the one some compilers define by themselves)
# and by the definitions each part of the game was compiled with: one level only, 2 or more.
# shellcheck disable=SC2086 # FLAGS are the compiler's words, as CMake passes them
macros=$("$compiler" $flags -dM -E -x c++ - </dev/null) ||
  fail "$compiler cannot preprocess with the flags $flags"
given=$(sed -n 's/^#define _FORTIFY_SOURCE \([0-9]*\)$/\1/p' <<<"$macros")
for definitions in "$@"; do
  ours=$(tr ';' '\n' <<<"$definitions" | sed -n 's/^_FORTIFY_SOURCE=\([0-9]*\)$/\1/p')
  [ -z "$given" ] || [ -z "$ours" ] ||
    fail "part of the game is given a second level of _FORTIFY_SOURCE, $ours, over the flags' $given: $definitions"
  level=${given:-$ours}
  [ "${level:-0}" -ge 2 ] ||
    fail "part of the game is compiled without _FORTIFY_SOURCE 2 or more (${level:-none}): $flags; $definitions"
done

# Stack clash protection probes the stack only in a frame larger than a page or of a size known
# at run time alone, and the game has no such frame; hardening-check recognises the protection
# by such a probe, so for this game it can only answer "unknown". Each compiled part of the game
# records its compiler's options, and the last word on the protection must turn it on.
producers=$(readelf --debug-dump=info --dwarf-depth=1 "$built" 2>/dev/null |
  sed -n 's/^ *<[0-9a-f]*> *DW_AT_producer *: *\(([^)]*): *\)\{0,1\}//p')
[ -n "$producers" ] ||
  fail "$built has no debug information to tell how it was compiled (build it as RelWithDebInfo)"
while read -r producer; do
  last=$(grep -oE -- '-f(no-)?stack-clash-protection' <<<"$producer" | tail -n 1 || true)
  [ "$last" = -fstack-clash-protection ] ||
    fail "part of the game is compiled without -fstack-clash-protection: $producer"
done <<<"$producers"

# Control-flow protection is the processor's: x86's CET (IBT and shadow stack) is "Control flow
# integrity", AArch64's BTI and PAC are "Branch Protection" (checked from Debian 13 on). Only the
# game's own architecture's can be there.
machine=$(readelf -h "$game" | sed -n 's/^ *Machine: *//p')
case $machine in
  *X86-64* | *80386*) own="Control flow integrity" foreign="Branch Protection" ;;
  *AArch64*) own= foreign="Control flow integrity" ;; # Debian 12's tool has no Branch Protection
  *) own= foreign= ;;
esac

# On x86 the game's own code is compiled for CET, but the program is marked for it only when
# every object linked in is, the C start files too, and that is the linker's to decide: marks
# forced over an unmarked start file would claim a protection the program cannot keep.
cet_aside=
if [ -n "$own" ]; then
  while read -r producer; do
    last=$(grep -oE -- '-fcf-protection(=[a-z]+)?' <<<"$producer" | tail -n 1 || true)
    [[ $last == -fcf-protection || $last == -fcf-protection=full ]] ||
      fail "part of the game is compiled without -fcf-protection: $producer"
  done <<<"$producers"
  cet_marked() { readelf --notes "$1" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; }
  unmarked=()
  for start in Scrt1.o crti.o crtbeginS.o crtendS.o crtn.o; do
    file=$("$compiler" -print-file-name="$start")
    [ -f "$file" ] || fail "$compiler names no start file $start ($file)"
    cet_marked "$file" || unmarked+=("$start")
  done
  if cet_marked "$game"; then
    [ ${#unmarked[@]} -eq 0 ] ||
      fail "the game is marked for IBT and SHSTK though these start files are not: ${unmarked[*]}; the marks were forced"
  elif [ ${#unmarked[@]} -gt 0 ]; then
    cet_aside="\"$own\" is left to the linker, which cannot mark the game over the unmarked ${unmarked[*]}"
  else
    cet_aside="\"$own\" is left to the linker, which found an unmarked object besides the start files"
  fi
fi

report=$(hardening-check --nofortify "$game" 2>&1) || true
echo "$report"
# What every release's hardening-check reports; a check it no longer made would pass unseen.
expected=("Position Independent Executable" "Stack protected" "Read-only relocations"
          "Immediate binding" "Stack clash protection" ${own:+"$own"})
seen=()
while IFS= read -r line; do
  [[ $line =~ ^\ ([^:]+):\ (.*)$ ]] || continue
  check=${BASH_REMATCH[1]} answer=${BASH_REMATCH[2]}
  seen+=("$check")
  case $check in
    "Fortify Source functions") ;; # told by the definitions above
    "Stack clash protection")
      [[ $answer == yes || $answer == "unknown, no -fstack-clash-protection instructions found" ]] ||
        fail "hardening-check: $check: $answer" ;;
    "$foreign") ;; # the other architecture's
    "$own")
      [[ $answer == yes || -n $cet_aside ]] || fail "the packaged game lacks some hardening: $check: $answer" ;;
    *) [ "$answer" = yes ] || fail "the packaged game lacks some hardening: $check: $answer" ;;
  esac
done <<<"$report"
for check in "${expected[@]}"; do
  printf '%s\n' "${seen[@]}" | grep -qxF "$check" || fail "hardening-check did not report \"$check\" (its report is above)"
done
aside=
[ -z "$foreign" ] || aside=", and \"$foreign\" is for another processor"
[ -z "$cet_aside" ] || aside="$aside; $cet_aside"
echo "hardened: hardening-check finds everything; FORTIFY and stack clash protection are told above$aside"
