# SPDX-License-Identifier: MIT
#
# Desktop integration and documentation, installed with the launcher, and what the Debian
# package takes from the build. The packages themselves are built by packaging/build_packages.sh
# (`make package`) with debian/. Included from the top-level CMakeLists.txt after the
# launcher's own install rules.

find_program(GZIP gzip REQUIRED)

set(ORRIMO_APP_ID org.orrimo.launcher)
set(ORRIMO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(packaging_source ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_build})

# The release date: that of the release's own entry in debian/changelog, a binNMU's entry
# left aside, so that every build of one release says the same (see cmake/release_date.cmake).
include(${CMAKE_CURRENT_SOURCE_DIR}/cmake/release_date.cmake)
orrimo_release_date(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog ORRIMO_RELEASE_DATE)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
endif()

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

# Each installed game's own desktop entry and AppStream component, org.orrimo.<id>, which its
# window names as its app id and window class: written by the same generator from games.json,
# the games' desktop.json and what they share with the launcher's metainfo.
set(game_entries ${packaging_build}/games)
file(GLOB game_descriptions CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/games/*/desktop.json)
add_custom_command(OUTPUT ${packaging_build}/games.stamp
  COMMAND ${Python3_EXECUTABLE} -B ${packaging_source}/desktop_entry.py --games
          ${CMAKE_CURRENT_SOURCE_DIR}/games.json ${packaging_build}/${ORRIMO_APP_ID}.metainfo.xml
          ${game_entries}
  COMMAND ${CMAKE_COMMAND} -E touch ${packaging_build}/games.stamp
  DEPENDS ${packaging_source}/desktop_entry.py ${CMAKE_CURRENT_SOURCE_DIR}/games.json
          ${packaging_build}/${ORRIMO_APP_ID}.metainfo.xml ${game_descriptions} ${game_icons}
  COMMENT "Writing each game's desktop entry and metainfo from games.json"
  VERBATIM)
install(DIRECTORY ${game_entries}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  FILES_MATCHING PATTERN "*.desktop")
install(DIRECTORY ${game_entries}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  FILES_MATCHING PATTERN "*.metainfo.xml")

# Desktops look for PNGs of these sizes beside the scalable icon. They are rendered from the SVG
# when installing, so that only an install needs rsvg-convert (librsvg2-bin), not a build.
find_program(RSVG_CONVERT rsvg-convert)
# orrimo_install_icon(SVG NAME): SVG as the scalable icon NAME, and as a PNG of every size.
function(orrimo_install_icon svg name)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${name}.svg)
  install(CODE "set(icon_svg \"${svg}\")
    set(icon_name \"${name}\")
    set(icon_sizes \"${ORRIMO_ICON_SIZES}\")
    set(icon_rsvg_convert \"${RSVG_CONVERT}\")
    set(icon_rendered \"${packaging_build}/icons\")
    set(icon_theme \"${CMAKE_INSTALL_DATADIR}/icons/hicolor\")
    include(\"${packaging_source}/install_icon.cmake\")")
endfunction()
orrimo_install_icon(${packaging_source}/${ORRIMO_APP_ID}.svg ${ORRIMO_APP_ID})

# Compressed with no name or time in the header (gzip -n), so that packages are reproducible.
add_custom_command(OUTPUT ${packaging_build}/orrimo-launcher.6.gz
  COMMAND sh -c "${GZIP} -9nc \"$1\" > \"$2\"" gzip ${packaging_build}/orrimo-launcher.6
          ${packaging_build}/orrimo-launcher.6.gz
  DEPENDS ${packaging_build}/orrimo-launcher.6
  VERBATIM)

add_custom_target(orrimo_desktop_files ALL DEPENDS
  ${packaging_build}/${ORRIMO_APP_ID}.desktop
  ${packaging_build}/games.stamp
  ${packaging_build}/orrimo-launcher.6.gz)

install(FILES ${packaging_build}/${ORRIMO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_build}/${ORRIMO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
# PyQt6's compiled modules are built for the release's default python3 only, so the embedded
# Python must stay that default: the range keeps this package from outliving a Python
# transition with games that can no longer import PyQt6, as dh-python does for extensions.
math(EXPR python_next_minor "${Python3_VERSION_MINOR} + 1")
set(ORRIMO_PYTHON_PACKAGE python${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
set(ORRIMO_PYTHON_RANGE
  "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}~), python3 (<< ${Python3_VERSION_MAJOR}.${python_next_minor})")
set(ORRIMO_RUNTIME_DEPENDS
  "${ORRIMO_PYTHON_PACKAGE}, ${ORRIMO_PYTHON_RANGE}, python3-pyqt6 (>= ${ORRIMO_MIN_PYQT6}), qt6-qpa-plugins (>= ${ORRIMO_MIN_QT})")
file(WRITE ${packaging_build}/runtime-depends "${ORRIMO_RUNTIME_DEPENDS}\n")
# The interpreter, for compiling the games' modules into the relocatable bundle.
file(WRITE ${packaging_build}/python "${ORRIMO_PYTHON}\n")
