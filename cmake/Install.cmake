# Install layout and the Debian package. Included last from the top-level CMakeLists.txt.
include(GNUInstallDirs)

# Reproducible package permissions whatever the builder's umask is.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

if(TARGET kubrel)
  install(TARGETS kubrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES data/${KUBREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${KUBREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES res/kubrel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KUBREL_APP_ID}.svg)

# The 32 px icon comes from the very .ico the window uses, so the two never drift apart.
find_program(KUBREL_CONVERT convert)
if(KUBREL_CONVERT)
  set(_kubrel_png ${CMAKE_BINARY_DIR}/data/${KUBREL_APP_ID}.png)
  add_custom_command(
    OUTPUT ${_kubrel_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
    COMMAND ${KUBREL_CONVERT} ${PROJECT_SOURCE_DIR}/res/MAINICON.ico PNG32:${_kubrel_png}
    DEPENDS ${PROJECT_SOURCE_DIR}/res/MAINICON.ico
    COMMENT "Converting res/MAINICON.ico to a 32x32 PNG"
    VERBATIM)
  add_custom_target(kubrel_icon_png ALL DEPENDS ${_kubrel_png})
  install(FILES ${_kubrel_png}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
else()
  message(WARNING "ImageMagick's convert was not found: the 32x32 PNG icon will not be installed")
endif()

# Debian looks for the licence under this name.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME kubrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kubrel developers")
set(CPACK_PACKAGE_CONTACT "The Kubrel developers <maintainers@kubrel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game")
set(CPACK_PACKAGE_DESCRIPTION
    "The computer thinks of a number from 0 to 99 and the player guesses it.\nAfter each guess the game answers greater or less, until the player hits\nthe number and wins.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kubrel developers <maintainers@kubrel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kubrel.example/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, fonts-comfortaa, qt6-translations-l10n")

include(CPack)
