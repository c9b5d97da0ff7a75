# Whether the tests are built (KUBREL_BUILD_TESTS), and what a part of the suite does when a
# tool it needs is missing. A player's machine has none of them; make test and CI have all.
if(KUBREL_TESTS STREQUAL "AUTO")
  find_package(GTest QUIET)
  set(KUBREL_BUILD_TESTS ${GTest_FOUND})
  if(NOT GTest_FOUND)
    message(STATUS "Tests left out: GoogleTest is not installed (scripts/install-deps --test brings the test tools)")
  endif()
elseif(KUBREL_TESTS)
  set(KUBREL_BUILD_TESTS ON)
else()
  set(KUBREL_BUILD_TESTS OFF)
endif()

# What a test script does when a tool it runs is missing (tests/support/missing-tool.sh): skip,
# saying which, where the suite is built because its tools were found; fail where it was asked for.
if(KUBREL_TESTS STREQUAL "AUTO")
  set(KUBREL_MISSING_TOOL skip)
else()
  set(KUBREL_MISSING_TOOL fail)
endif()

# Says that PART of the suite cannot be built without WHAT; the caller then returns. With
# KUBREL_TESTS=ON that stops configuration, so a suite that was asked for is never cut short.
function(kubrel_test_tools_missing part what)
  if(KUBREL_TESTS STREQUAL "AUTO")
    message(WARNING "${part} left out: they need ${what}. scripts/install-deps --test brings them.")
  else()
    message(FATAL_ERROR "${part} need ${what}: run scripts/install-deps --test")
  endif()
endfunction()
