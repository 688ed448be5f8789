# SPDX-License-Identifier: MIT
#
# Desktop integration and documentation, installed with the launcher, and what the Debian
# package takes from the build. The packages themselves are built by packaging/build_packages.sh
# (`make package`) with debian/. Included from the top-level CMakeLists.txt after the
# launcher's own install rules.

find_program(RSVG_CONVERT rsvg-convert REQUIRED) # librsvg2-bin
find_program(GZIP gzip REQUIRED)

set(ORRIMO_APP_ID org.orrimo.Launcher)
set(ORRIMO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(packaging_source ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_build})

# The release date is the date of the newest entry of debian/changelog, whose version the
# tests hold to the project's.
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${changelog}: the first entry has no date of the form "
    "'Tue, 15 Dec 2026 07:00:00 +0000' on its ' -- ' line")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
  message(FATAL_ERROR "${changelog}: the first entry's date has no month: ${trailer}")
endif()
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^(.)$" "0\\1" month "${month}")
string(REGEX REPLACE "^(.)$" "0\\1" day "${day}")
set(ORRIMO_RELEASE_DATE ${year}-${month}-${day})

# The manual page names the installed places in full.
set(ORRIMO_FULL_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${ORRIMO_DATA_DIR})
set(ORRIMO_FULL_MODULE_DIR ${CMAKE_INSTALL_PREFIX}/${ORRIMO_MODULE_DIR})
configure_file(${packaging_source}/orrimo-launcher.6.in ${packaging_build}/orrimo-launcher.6 @ONLY)
configure_file(${packaging_source}/${ORRIMO_APP_ID}.metainfo.xml.in
  ${packaging_build}/${ORRIMO_APP_ID}.metainfo.xml @ONLY)

# ---- Each game's own icon, in the icon theme as org.orrimo.<id>: the name its menu action
# shows and its window's desktop file name, so that docks find it by either.
file(GLOB game_icons CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/games/*/icon.svg)
foreach(icon ${game_icons})
  get_filename_component(game_dir ${icon} DIRECTORY)
  get_filename_component(game_id ${game_dir} NAME)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME org.orrimo.${game_id}.svg)
endforeach()

# The desktop entry carries one action per game, so it follows games.json.
add_custom_command(OUTPUT ${packaging_build}/${ORRIMO_APP_ID}.desktop
  COMMAND ${Python3_EXECUTABLE} -B ${packaging_source}/desktop_entry.py
          ${packaging_source}/${ORRIMO_APP_ID}.desktop.in ${CMAKE_CURRENT_SOURCE_DIR}/games.json
          ${packaging_build}/${ORRIMO_APP_ID}.desktop
  DEPENDS ${packaging_source}/desktop_entry.py ${packaging_source}/${ORRIMO_APP_ID}.desktop.in
          ${CMAKE_CURRENT_SOURCE_DIR}/games.json ${game_icons}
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
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Compressed with no name or time in the header (gzip -n), so that packages are reproducible.
add_custom_command(OUTPUT ${packaging_build}/orrimo-launcher.6.gz
  COMMAND sh -c "${GZIP} -9nc \"$1\" > \"$2\"" gzip ${packaging_build}/orrimo-launcher.6
          ${packaging_build}/orrimo-launcher.6.gz
  DEPENDS ${packaging_build}/orrimo-launcher.6
  VERBATIM)

add_custom_target(orrimo_desktop_files ALL DEPENDS
  ${packaging_build}/${ORRIMO_APP_ID}.desktop
  ${icon_pngs}
  ${packaging_build}/orrimo-launcher.6.gz)

install(FILES ${packaging_build}/${ORRIMO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_build}/${ORRIMO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_source}/${ORRIMO_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_build}/orrimo-launcher.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package carries its licence as /usr/share/doc/<package>/copyright instead.
option(ORRIMO_INSTALL_LICENSE "Install LICENSE into the documentation directory" ON)
if(ORRIMO_INSTALL_LICENSE)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# What no linked library tells dpkg-shlibdeps, for the package's Depends (see debian/rules):
# the interpreter that run mode names as sys.executable, the PyQt6 the games import, and a Qt
# platform plugin for the window. All from what this build found, the minimums from
# cmake/requirements.cmake.
set(ORRIMO_PYTHON_PACKAGE python${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
set(ORRIMO_RUNTIME_DEPENDS
  "${ORRIMO_PYTHON_PACKAGE}, python3-pyqt6 (>= ${ORRIMO_MIN_PYQT6}), qt6-qpa-plugins (>= ${ORRIMO_MIN_QT})")
file(WRITE ${packaging_build}/runtime-depends "${ORRIMO_RUNTIME_DEPENDS}\n")
