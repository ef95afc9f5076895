# `cmake --install` lays out a game that runs from its prefix:
#   bin/arena
#   share/quib-arena/assets/            the tunable values, shaders and fonts (app::FindAssets looks here)
#   share/applications/quib-arena.desktop
#   share/icons/hicolor/256x256/apps/quib-arena.png
# Tools, tests and benchmarks stay in the build.
include(GNUInstallDirs)

install(TARGETS arena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quib-arena/assets)
install(FILES ${QUIB_FONT_TEXT} ${QUIB_FONT_ICONS} DESTINATION ${CMAKE_INSTALL_DATADIR}/quib-arena/assets/fonts)

# The desktop entry starts the program by its full path, so that it works from a prefix that is
# not on PATH; the prefix is known only when installing, so the entry is written then.
set(quib_desktop_entry ${CMAKE_BINARY_DIR}/packaging/quib-arena.desktop)
install(CODE "
  set(QUIB_INSTALLED_ARENA \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/arena\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/quib-arena.desktop.in\" \"${quib_desktop_entry}\" @ONLY)
")
install(FILES ${quib_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/quib-arena-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME quib-arena.png)
