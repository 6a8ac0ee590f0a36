# What `cmake --install` puts under a prefix, laid out as distributions expect: the
# binary, its assets, a desktop entry that names the program and icon by name, icons in
# the hicolor theme (16 to 256 and a scalable one), an AppStream metainfo file and a man
# page. `cmake --build BUILD --target uninstall` removes what the last install put.
include(GNUInstallDirs)
install(TARGETS vrindla RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Not share/vrindla: with the prefix ~/.local that is the data folder, the child's saves.
install(DIRECTORY ${VRINDLA_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/games/vrindla/assets
        PATTERN ".cache.json" EXCLUDE)

set(VRINDLA_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/pictures/icon.svg)
set(VRINDLA_ICON_SIZES 16 24 32 48 64 128 256)
set(VRINDLA_ICON_FILES)
foreach(size IN LISTS VRINDLA_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/vrindla.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND rsvg-convert -w ${size} -h ${size} -o ${png} ${VRINDLA_ICON_SVG}
    DEPENDS ${VRINDLA_ICON_SVG} VERBATIM)
  list(APPEND VRINDLA_ICON_FILES ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${VRINDLA_ICON_FILES})
install(FILES ${VRINDLA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vrindla.svg)

install(FILES ${CMAKE_SOURCE_DIR}/tools/packaging/vrindla.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
string(TIMESTAMP VRINDLA_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_SOURCE_DIR}/tools/packaging/cz.vrindla.Vrindla.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/cz.vrindla.Vrindla.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/cz.vrindla.Vrindla.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${CMAKE_SOURCE_DIR}/tools/packaging/vrindla.6 ${CMAKE_BINARY_DIR}/packaging/vrindla.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/vrindla.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/tools/packaging/uninstall.cmake
  COMMENT "Removing what the last install put")
