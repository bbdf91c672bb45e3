# The web page: the editor compiled to WebAssembly with emscripten over the web backend,
# the page around it, and the console font it needs. Included from the top-level
# CMakeLists.txt when GLYPH_WEB is on; configure with emcmake.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "GLYPH_WEB needs emscripten: configure with emcmake cmake -DGLYPH_WEB=ON")
endif()

set(GLYPH_WEB_FONT "/usr/share/consolefonts/default8x16.psf.gz" CACHE FILEPATH
    "console-data's VGA 8x16 font, packed with the page")
set(GLYPH_WEB_FONT_COPYRIGHT "/usr/share/doc/console-data/copyright" CACHE FILEPATH
    "console-data's copyright file, shipped beside the font")
if(NOT EXISTS "${GLYPH_WEB_FONT}")
  message(FATAL_ERROR "${GLYPH_WEB_FONT} is missing: install the Debian package console-data")
endif()

# The editor's libraries are the native build's (built without libpng, zlib or
# threads: the page brings its font itself, PNG files are refused with a reason, and
# a page has no signals, closing it ends it); the web backend and the page's entry
# are the only sources of their own.
set(glyph_web_dir ${PROJECT_SOURCE_DIR}/src/platform/web)
glyph_library(glyph_web
  SOURCES
    ${glyph_web_dir}/dom_keys.cpp
    ${glyph_web_dir}/missing_syscalls.cpp
    ${glyph_web_dir}/web_backend.cpp
    ${glyph_web_dir}/web_window_backend.cpp
  DEPENDS glyph_platform)
add_executable(glyphmonger src/web/main.cpp)
target_link_libraries(glyphmonger PRIVATE glyph_editor glyph_web)
set_target_properties(glyphmonger PROPERTIES SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# emmalloc is the smaller allocator: with the size flags of glyph_flags it takes a
# quarter off the WebAssembly.
target_link_options(glyphmonger PRIVATE
  -sMALLOC=emmalloc
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['glyph_web_wait']"
  # Code that never calls back into anything that waits needs none of Asyncify's
  # unwinding: the importers, pure functions over bytes, and the C++ library's
  # character classes they use.
  "-sASYNCIFY_REMOVE=@${glyph_web_dir}/asyncify_remove.txt"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  -lidbfs.js
  --js-library ${glyph_web_dir}/glyph_web_library.js)
set_property(TARGET glyphmonger APPEND PROPERTY LINK_DEPENDS
             ${glyph_web_dir}/glyph_web_library.js ${glyph_web_dir}/asyncify_remove.txt)

# The page, and the font unpacked beside it: the browser fetches it once and the
# program parses it as the desktop build parses the system's copy.
set(glyph_web_page_files)
foreach(page_file index.html page.js)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${page_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${glyph_web_dir}/page/${page_file} ${CMAKE_BINARY_DIR}/${page_file}
    DEPENDS ${glyph_web_dir}/page/${page_file})
  list(APPEND glyph_web_page_files ${CMAKE_BINARY_DIR}/${page_file})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/default8x16.psf
  COMMAND gzip -dc ${GLYPH_WEB_FONT} > ${CMAKE_BINARY_DIR}/default8x16.psf
  DEPENDS ${GLYPH_WEB_FONT})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/font-copyright.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${GLYPH_WEB_FONT_COPYRIGHT} ${CMAKE_BINARY_DIR}/font-copyright.txt
  DEPENDS ${GLYPH_WEB_FONT_COPYRIGHT})
add_custom_target(glyph_web_page ALL DEPENDS ${glyph_web_page_files}
  ${CMAKE_BINARY_DIR}/default8x16.psf ${CMAKE_BINARY_DIR}/font-copyright.txt)
