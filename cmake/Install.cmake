# Install layout and the Debian package. Included last from the top-level CMakeLists.txt.
include(GNUInstallDirs)

# Reproducible package permissions whatever the builder's umask is.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# Debian keeps games apart from other programs, and the package's section says it is one;
# Fedora and Arch install them with every other program, in bin.
set(KUBREL_INSTALL_GAMESDIR games CACHE STRING
    "Folder under the install prefix for the game: games as Debian has it, bin as Fedora and Arch do")

if(TARGET kubrel)
  install(TARGETS kubrel RUNTIME DESTINATION ${KUBREL_INSTALL_GAMESDIR})
  # Stripping keeps the compiler's version note; Debian's own stripping drops it as well.
  set(_kubrel_drop_comment [[
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(
        COMMAND "@CMAKE_OBJCOPY@" --remove-section=.comment
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@KUBREL_INSTALL_GAMESDIR@/kubrel"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  ]])
  string(CONFIGURE "${_kubrel_drop_comment}" _kubrel_drop_comment @ONLY)
  install(CODE "${_kubrel_drop_comment}")
endif()

install(FILES data/${KUBREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The games folder is not on every session's PATH (root's and systemd's leave it out), so the
# installed entry names the game by its full path under the prefix of this very install.
set(_kubrel_pin_exec [[
  set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/applications/@KUBREL_APP_ID@.desktop")
  set(game "${CMAKE_INSTALL_PREFIX}/@KUBREL_INSTALL_GAMESDIR@/kubrel")
  if(game MATCHES "[^-A-Za-z0-9_./+]")
    message(FATAL_ERROR "The desktop entry cannot name ${game} without quoting: install under a prefix of letters, digits and -_./+ only.")
  endif()
  file(READ "${entry}" text)
  string(REPLACE "\nExec=kubrel\n" "\nExec=${game}\n" pinned "${text}")
  if(pinned STREQUAL text)
    message(FATAL_ERROR "${entry} has no line 'Exec=kubrel' to point at ${game}.")
  endif()
  file(WRITE "${entry}" "${pinned}")
]])
string(CONFIGURE "${_kubrel_pin_exec}" _kubrel_pin_exec @ONLY)
install(CODE "${_kubrel_pin_exec}")

install(FILES data/${KUBREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES res/kubrel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KUBREL_APP_ID}.svg)

# The 32 px icon comes from the very .ico the window uses, so the two never drift apart; made by
# Qt's own image code, which every build has, so every build installs the same files.
add_executable(kubrel_icon_to_png data/icon-to-png.cpp)
target_link_libraries(kubrel_icon_to_png PRIVATE Qt6::Gui kubrel_warnings)
set(_kubrel_png ${CMAKE_BINARY_DIR}/data/${KUBREL_APP_ID}.png)
add_custom_command(
  OUTPUT ${_kubrel_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
  COMMAND kubrel_icon_to_png ${PROJECT_SOURCE_DIR}/res/MAINICON.ico ${_kubrel_png}
  DEPENDS ${PROJECT_SOURCE_DIR}/res/MAINICON.ico kubrel_icon_to_png
  COMMENT "Making the 32x32 PNG icon of res/MAINICON.ico"
  VERBATIM)
add_custom_target(kubrel_icon_png ALL DEPENDS ${_kubrel_png})
install(FILES ${_kubrel_png}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

# The changelog (the source package's, in debian/) and the manual pages (doc/) are kept plain and
# compressed for installation.
include(${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake)
kubrel_gzip(debian/changelog changelog _kubrel_changelog)
kubrel_gzip(doc/kubrel.6 man6/kubrel.6 _kubrel_man)
kubrel_gzip(doc/kubrel.ru.6 ru/man6/kubrel.6 _kubrel_man_ru)
add_custom_target(kubrel_docs ALL DEPENDS ${_kubrel_changelog} ${_kubrel_man} ${_kubrel_man_ru})

install(FILES ${_kubrel_changelog} debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${_kubrel_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_kubrel_man_ru} DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)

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
include(${CMAKE_CURRENT_LIST_DIR}/DebianDepends.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackReproducible.cmake.in ${CMAKE_BINARY_DIR}/CPackReproducible.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackReproducible.cmake)

include(CPack)
