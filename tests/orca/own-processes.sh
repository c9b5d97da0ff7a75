# Sourced first by the screen-reader tests: the test runs again in a process namespace of its
# own, with its own /proc. Orca refuses to start while a process named orca of the same user
# runs anywhere on the machine (it asks `pgrep -u UID -x orca`), and `--replace` would kill that
# one, which may be the user's own screen reader or another suite's. In the namespace pgrep sees
# the test's processes alone, and whatever the test leaves running ends with it. Root makes the
# namespace directly; another user through a user namespace that maps the user to itself. Where
# the machine allows neither, the test says so and is skipped, touching no other Orca.
# shellcheck shell=bash

# What CTest takes for a skipped test (SKIP_RETURN_CODE in tests/orca/CMakeLists.txt).
ORCA_SKIPPED=77

if [[ -z ${KUBREL_OWN_PROCESSES:-} ]]; then
    own_processes=(unshare --pid --kill-child --mount-proc)
    ((EUID == 0)) || own_processes=(unshare --map-current-user --pid --kill-child --mount-proc)
    if ! why=$("${own_processes[@]}" true 2>&1); then
        printf '%s: SKIP: no process namespace of its own for Orca here (%s): %s\n' \
            "$(basename "$0" .sh)" "${own_processes[*]}" "$why" >&2
        exit "$ORCA_SKIPPED"
    fi
    KUBREL_OWN_PROCESSES=1 exec "${own_processes[@]}" "$BASH" "$0" "$@"
fi
