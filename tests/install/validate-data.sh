#!/usr/bin/env bash
# Usage: validate-data.sh DESKTOP_FILE METAINFO_FILE
source "$(dirname "$0")/common.sh"
require_tools desktop-file-validate appstreamcli
validate_desktop "$1"
validate_metainfo "$2"
