# What `cmake --install` (and `make install`, and the Debian package) puts where: the
# two programs, their manual pages and completions, and the desktop's entry, file
# types, icons and software-centre description. The icons are made at build time from
# the pointer file docs/icon/glyphmonger.BIN by glyphconv's own PNG output.
include(GNUInstallDirs)

set(GLYPH_APP_ID "org.glyphmonger.Glyphmonger" CACHE STRING
    "The reverse-DNS name of the desktop entry and the AppStream description")

set(GLYPH_ICON_POINTER ${PROJECT_SOURCE_DIR}/docs/icon/glyphmonger.BIN)
set(GLYPH_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(desktopFiles "")

foreach(size 16 32 48 64 128 256)
  math(EXPR scale "${size} / 16")
  set(png ${GLYPH_DESKTOP_DIR}/icons/${size}x${size}/glyphmonger.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLYPH_DESKTOP_DIR}/icons/${size}x${size}
    COMMAND glyphconv --scale ${scale} ${GLYPH_ICON_POINTER} ${png}
    DEPENDS glyphconv ${GLYPH_ICON_POINTER}
    COMMENT "The ${size} px icon"
    VERBATIM)
  list(APPEND desktopFiles ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(svg ${GLYPH_DESKTOP_DIR}/icons/scalable/glyphmonger.svg)
add_custom_command(OUTPUT ${svg}
  COMMAND ${CMAKE_COMMAND} -DPOINTER=${GLYPH_ICON_POINTER} -DSVG=${svg}
          -P ${PROJECT_SOURCE_DIR}/cmake/pointer_svg.cmake
  DEPENDS ${GLYPH_ICON_POINTER} ${PROJECT_SOURCE_DIR}/cmake/pointer_svg.cmake
  COMMENT "The scalable icon"
  VERBATIM)
list(APPEND desktopFiles ${svg})
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian keeps manual pages compressed; man reads them either way. Each page's title
# line takes the version from project().
foreach(page glyphmonger glyphconv)
  set(source ${GLYPH_DESKTOP_DIR}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${source} @ONLY)
  set(compressed ${GLYPH_DESKTOP_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLYPH_DESKTOP_DIR}/man
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${source} ${compressed}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND desktopFiles ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

add_custom_target(glyph_desktop_files ALL DEPENDS ${desktopFiles})

configure_file(${PROJECT_SOURCE_DIR}/data/glyphmonger.metainfo.xml.in
               ${GLYPH_DESKTOP_DIR}/${GLYPH_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/glyphmonger.desktop
               ${GLYPH_DESKTOP_DIR}/${GLYPH_APP_ID}.desktop COPYONLY)

install(TARGETS glyphconv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET glyphmonger)
  install(TARGETS glyphmonger RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET glyphmonger_sdl)
  install(TARGETS glyphmonger_sdl LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/glyphmonger)
endif()
install(FILES ${GLYPH_DESKTOP_DIR}/${GLYPH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GLYPH_DESKTOP_DIR}/${GLYPH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/glyphmonger-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME glyphmonger.xml)
install(FILES ${PROJECT_SOURCE_DIR}/data/completion/glyphmonger
              ${PROJECT_SOURCE_DIR}/data/completion/glyphconv
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The editor draws its text with console-data's VGA 8x16 font. The package ships its
# own copy of that one file (with console-data's copyright), as the web page does, so
# that installing asks nothing: console-data would bring in console-common and kbd,
# which stop at a question about the console's keymap. The editor looks for the copy
# first and then for the system's console fonts, which hold the same glyphs.
set(GLYPH_CONSOLE_FONT "/usr/share/consolefonts/default8x16.psf.gz" CACHE FILEPATH
    "console-data's VGA 8x16 font, installed with the editor")
set(GLYPH_CONSOLE_FONT_COPYRIGHT "/usr/share/doc/console-data/copyright" CACHE FILEPATH
    "console-data's copyright file, installed beside the font")
if(TARGET glyph_console_fonts)
  set(GLYPH_FONT_DIR ${GLYPH_FONT_INSTALL_DIR})
  if(TARGET glyphmonger)
    foreach(file GLYPH_CONSOLE_FONT GLYPH_CONSOLE_FONT_COPYRIGHT)
      if(NOT EXISTS ${${file}})
        message(FATAL_ERROR "${${file}} is missing: install the Debian package console-data")
      endif()
    endforeach()
    install(FILES ${GLYPH_CONSOLE_FONT} DESTINATION ${GLYPH_FONT_DIR})
    install(FILES ${GLYPH_CONSOLE_FONT_COPYRIGHT} DESTINATION ${GLYPH_FONT_DIR}
            RENAME font-copyright.txt)
  endif()
endif()

# The window's own icon is the same picture, compiled into the editor so that it needs
# no installed file to show it.
if(TARGET glyph_window_identity)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${GLYPH_ICON_POINTER})
  file(STRINGS ${GLYPH_ICON_POINTER} iconRows REGEX "^[01]+")
  set(GLYPH_ICON_ROWS "")
  foreach(row ${iconRows})
    string(APPEND GLYPH_ICON_ROWS "    0b${row},\n")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/src/platform/window_icon_rows.cpp.in
                 ${CMAKE_BINARY_DIR}/generated/window_icon_rows.cpp @ONLY)
  target_sources(glyph_window_identity PRIVATE ${CMAKE_BINARY_DIR}/generated/window_icon_rows.cpp)
endif()
