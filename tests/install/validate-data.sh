#!/usr/bin/env bash
# Usage: validate-data.sh DESKTOP_FILE METAINFO_FILE
source "$(dirname "$0")/common.sh"
validate_desktop "$1"
validate_metainfo "$2"
