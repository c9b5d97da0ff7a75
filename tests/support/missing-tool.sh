# A tool a test needs is not installed. In a suite built because its tools were found
# (KUBREL_TESTS=AUTO, as a packager's build has it) the test is skipped, saying which tool is
# missing; where the whole suite was asked for (ON: make test, CI) it fails, so that nothing is
# cut short unseen. Sourced; the caller defines fail.
# shellcheck shell=bash
missing_tool()
{
    if [[ ${KUBREL_MISSING_TOOL:-fail} == skip ]]; then
        printf 'SKIP: %s\n' "$*" >&2
        exit 77
    fi
    fail "$@"
}
