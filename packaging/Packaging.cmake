# Desktop integration, documentation and the packages. `make package` runs CPack on the same
# install rules as `make install`: a .deb rooted at /usr and a relocatable .tar.gz of the same
# tree. Included from the top-level CMakeLists.txt after the launcher's own install rules.

find_program(RSVG_CONVERT rsvg-convert REQUIRED) # librsvg2-bin
find_program(GZIP gzip REQUIRED)

set(ORRIMO_APP_ID org.orrimo.Launcher)
set(ORRIMO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(packaging_source ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_build})

# The desktop entry carries one action per game, so it follows games.json.
add_custom_command(OUTPUT ${packaging_build}/${ORRIMO_APP_ID}.desktop
  COMMAND ${Python3_EXECUTABLE} -B ${packaging_source}/desktop_entry.py
          ${packaging_source}/${ORRIMO_APP_ID}.desktop.in ${CMAKE_CURRENT_SOURCE_DIR}/games.json
          ${packaging_build}/${ORRIMO_APP_ID}.desktop
  DEPENDS ${packaging_source}/desktop_entry.py ${packaging_source}/${ORRIMO_APP_ID}.desktop.in
          ${CMAKE_CURRENT_SOURCE_DIR}/games.json
  COMMENT "Writing the desktop entry from games.json"
  VERBATIM)

# Desktops look for PNGs of these sizes beside the scalable icon; all come from the one SVG.
set(icon_pngs "")
foreach(size ${ORRIMO_ICON_SIZES})
  set(png ${packaging_build}/icons/${size}x${size}/${ORRIMO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_build}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png
            --output=${png} ${packaging_source}/${ORRIMO_APP_ID}.svg
    DEPENDS ${packaging_source}/${ORRIMO_APP_ID}.svg
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants these compressed with no timestamp in them (gzip -n), so packages are reproducible.
function(orrimo_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "${GZIP} -9nc \"$1\" > \"$2\"" gzip ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
orrimo_gzip(${packaging_source}/changelog ${packaging_build}/changelog.gz)
orrimo_gzip(${packaging_source}/orrimo-launcher.6 ${packaging_build}/orrimo-launcher.6.gz)

add_custom_target(orrimo_desktop_files ALL DEPENDS
  ${packaging_build}/${ORRIMO_APP_ID}.desktop
  ${icon_pngs}
  ${packaging_build}/changelog.gz
  ${packaging_build}/orrimo-launcher.6.gz)

install(FILES ${packaging_build}/${ORRIMO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging_source}/${ORRIMO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging_source}/${ORRIMO_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${packaging_source}/copyright ${packaging_build}/changelog.gz
  DESTINATION share/doc/orrimo-launcher)
install(FILES ${packaging_build}/orrimo-launcher.6.gz DESTINATION share/man/man6)

# The packages.
set(CPACK_PACKAGE_NAME orrimo-launcher)
set(CPACK_PACKAGE_VENDOR "The orrimo developers")
set(CPACK_PACKAGE_CONTACT "The orrimo developers <developers@orrimo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher for small free board and puzzle games")
# The extended description, line by line as the control file shows it below the summary.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Orrimo gathers a collection of small, free board and puzzle games, each a
Python 3 program with a Qt window, in one launcher window with a tile per
game. Every game runs in a process of its own.
.
On the command line, orrimo-launcher --list lists the collection and
orrimo-launcher --run ID starts one game directly.")
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section wants the programs in /usr/games, and the launcher lives in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orrimo.org/)
# Libraries the binaries link come from dpkg-shlibdeps (Qt 6 Widgets, libpython3.11, ...);
# what run mode and the games load at run time is named here: the interpreter that
# sys.executable names, PyQt6, and a Qt platform plugin for the window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3.11, python3-pyqt6, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
