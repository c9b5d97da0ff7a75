#!/usr/bin/env bash
# Usage: lintian.sh DEB_DIR
# Debian's own checks of the package: not one error or warning. Info tags are shown, not failed.
source "$(dirname "$0")/common.sh"
debs=("$1"/kubrel_*.deb)
[ -f "${debs[0]}" ] || fail "no kubrel_*.deb in $1"

lintian --info --display-info --tag-display-limit 0 --fail-on error,warning "${debs[0]}" ||
  fail "lintian has errors or warnings about $(basename "${debs[0]}") (explained above)"
echo "lintian: no errors or warnings"
