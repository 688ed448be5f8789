# SPDX-License-Identifier: MIT
#
# Run by `cmake --install` (see orrimo_install_icon in Packaging.cmake): renders the SVG
# icon_svg as a PNG of each of icon_sizes into icon_rendered, and installs each as the icon
# icon_name of the theme directory icon_theme, relative to the install prefix.

if(NOT icon_rsvg_convert)
  message(FATAL_ERROR "Installing the icons needs rsvg-convert, which was not found when this "
    "build was configured: install it (on Debian: librsvg2-bin) and configure again")
endif()
foreach(icon_size ${icon_sizes})
  set(icon_png ${icon_rendered}/${icon_size}x${icon_size}/${icon_name}.png)
  if(NOT EXISTS ${icon_png} OR ${icon_svg} IS_NEWER_THAN ${icon_png})
    file(MAKE_DIRECTORY ${icon_rendered}/${icon_size}x${icon_size})
    execute_process(COMMAND ${icon_rsvg_convert} --width=${icon_size} --height=${icon_size}
                            --format=png --output=${icon_png} ${icon_svg}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  # file(INSTALL) honours DESTDIR and lists the file in install_manifest.txt like the rest.
  file(INSTALL ${icon_png} DESTINATION ${CMAKE_INSTALL_PREFIX}/${icon_theme}/${icon_size}x${icon_size}/apps)
endforeach()
