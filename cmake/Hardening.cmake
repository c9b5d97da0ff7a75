# Debian's default hardening as dpkg-buildflags gives it on Debian 13 (Debian 12's, and stack clash
# and control-flow protection), with immediate binding for full RELRO, on both releases; for every
# program built here, since the tests run the code the package ships.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
check_cxx_compiler_flag(-fcf-protection KUBREL_HAS_CF_PROTECTION)
if(KUBREL_HAS_CF_PROTECTION)
  add_compile_options(-fcf-protection)
  # The linker marks a program as ready for control-flow protection only when every object is,
  # and the C start files (crt1.o, crti.o, crtn.o) of Debian 12 and 13 carry no marks: they hold
  # no code reached by an indirect branch, so the marks are set for the whole program.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|amd64|i.86")
    add_link_options(LINKER:-z,ibt LINKER:-z,shstk)
  endif()
endif()

# FORTIFY needs the optimiser to see buffer sizes, and under a sanitizer it would only hide the
# calls that the sanitizer checks better.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

# Full RELRO: with every symbol bound at start the whole relocation table can be made read-only.
add_link_options(LINKER:-z,relro LINKER:-z,now)
