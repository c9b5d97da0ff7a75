# Debian's default hardening as dpkg-buildflags gives it on Debian 13 (Debian 12's, and stack clash
# and control-flow protection), with immediate binding for full RELRO, on both releases; for every
# program built here, since the tests run the code the package ships. What a packager's flags
# choose already stays theirs (docs/build-and-tests.md#other-distributions-flags).
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# Position-independent executables, but of code built as -fPIC, not -fPIE, at the compile and at
# the link, where link-time optimisation compiles it again: Qt built to reduce relocations asks
# for it, and code built as -fPIE copies Qt's data into the program (docs/build-and-tests.md).
set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
set(CMAKE_CXX_LINK_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC} -pie)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

# OPTION, unless the flags given choose one of its kind already (PATTERN).
function(kubrel_harden_unless_chosen option pattern)
  if(NOT " ${CMAKE_CXX_FLAGS} " MATCHES " ${pattern}")
    add_compile_options(${option})
  endif()
endfunction()

kubrel_harden_unless_chosen(-fstack-protector-strong "-f(no-)?stack-protector")
kubrel_harden_unless_chosen(-fstack-clash-protection "-f(no-)?stack-clash-protection")
add_compile_options(-Wformat -Werror=format-security)
check_cxx_compiler_flag(-fcf-protection KUBREL_HAS_CF_PROTECTION)
if(KUBREL_HAS_CF_PROTECTION AND NOT CMAKE_CXX_FLAGS MATCHES "-fcf-protection=")
  # Whether the program is marked for it is the linker's to decide: only when every object is,
  # the system's start files and libraries too (Debian's carry no marks, so it is not).
  add_compile_options(-fcf-protection)
endif()

# FORTIFY needs the optimiser to see buffer sizes, and under a sanitizer it would only hide the
# calls that the sanitizer checks better. Whether the flags optimise is asked of the compiler, not
# of the build type: a packager's None build optimises with its own flags. A level the compiler or
# the flags set already (Ubuntu's GCC by itself, Arch's and Fedora's flags) is kept: a second
# definition is an error. Asked again at every configure, as the flags may have changed.
set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
unset(KUBREL_FORTIFY_IN_FLAGS CACHE)
unset(KUBREL_FLAGS_OPTIMISE CACHE)
check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE\n#error\n#endif\nint main() {}" KUBREL_FORTIFY_IN_FLAGS)
check_cxx_source_compiles("#ifndef __OPTIMIZE__\n#error\n#endif\nint main() {}" KUBREL_FLAGS_OPTIMISE)
unset(CMAKE_TRY_COMPILE_CONFIGURATION)
if(KUBREL_FLAGS_OPTIMISE AND NOT KUBREL_FORTIFY_IN_FLAGS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  add_compile_definitions(_FORTIFY_SOURCE=2)
endif()

# Full RELRO: with every symbol bound at start the whole relocation table can be made read-only.
add_link_options(LINKER:-z,relro LINKER:-z,now)
