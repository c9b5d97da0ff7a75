# What the .deb depends on by hand: what the game loads at run time, which dpkg-shlibdeps cannot
# see. Like dpkg-shlibdeps' names, these are the names of the Debian release the package is built
# on: a .deb is built on the release it is for.
#
# Liberation 2 is fonts-liberation2 on Debian 12, whose fonts-liberation is still the 1.x series;
# Debian 13 and testing ship Liberation 2 as fonts-liberation and keep fonts-liberation2 only as
# a transitional package. The same names are in scripts/install-deps.
set(_kubrel_debian_releases bookworm trixie forky) # oldest first
set(_kubrel_liberation_bookworm fonts-liberation2)
set(_kubrel_liberation_trixie fonts-liberation)
set(_kubrel_liberation_forky fonts-liberation)

cmake_host_system_information(RESULT _kubrel_release QUERY DISTRIB_VERSION_CODENAME)
if(NOT _kubrel_release IN_LIST _kubrel_debian_releases)
  list(GET _kubrel_debian_releases -1 _kubrel_newest)
  message(STATUS "The system's release ('${_kubrel_release}') is not a Debian release known here: the .deb depends on the package names of ${_kubrel_newest}")
  set(_kubrel_release ${_kubrel_newest})
endif()

set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, ${_kubrel_liberation_${_kubrel_release}}, fonts-comfortaa, qt6-translations-l10n")
# X11 sessions need nothing more; Wayland ones run the game natively with Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
