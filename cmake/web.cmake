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
# The site alone, apart from the build's own files (which name the builder's folders).
set(glyph_site ${CMAKE_BINARY_DIR}/site)
add_executable(glyphmonger src/web/main.cpp src/web/shown_words.cpp)
target_link_libraries(glyphmonger PRIVATE glyph_editor glyph_web)
set_target_properties(glyphmonger PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${glyph_site})
# emmalloc is the smaller allocator: with the size flags of glyph_flags it takes a
# quarter off the WebAssembly.
target_link_options(glyphmonger PRIVATE
  -sMALLOC=emmalloc
  -sASYNCIFY
  # The rename that ends a save waits for the browser's storage (glyph_web_library.js).
  # A paste waits for the browser's clipboard.
  "-sASYNCIFY_IMPORTS=['glyph_web_wait','glyph_web_paste','__syscall_rename','__syscall_renameat']"
  # Code that never calls back into anything that waits needs none of Asyncify's
  # unwinding: the importers, pure functions over bytes, and the C++ library's
  # character classes they use.
  "-sASYNCIFY_REMOVE=@${glyph_web_dir}/asyncify_remove.txt"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  --js-library ${glyph_web_dir}/glyph_web_library.js)
set_property(TARGET glyphmonger APPEND PROPERTY LINK_DEPENDS
             ${glyph_web_dir}/glyph_web_library.js ${glyph_web_dir}/asyncify_remove.txt)

# The page, its icons, and the font unpacked beside it: the browser fetches it once and
# the program parses it as the desktop build parses the system's copy.
set(glyph_web_page_files)
foreach(page_file page.js storage.js controls.js manifest.webmanifest)
  add_custom_command(OUTPUT ${glyph_site}/${page_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${glyph_web_dir}/page/${page_file} ${glyph_site}/${page_file}
    DEPENDS ${glyph_web_dir}/page/${page_file})
  list(APPEND glyph_web_page_files ${glyph_site}/${page_file})
endforeach()
set(glyph_web_icons ${glyph_site}/icon.svg ${glyph_site}/icon-192.png ${glyph_site}/icon-512.png)
add_custom_command(OUTPUT ${glyph_web_icons}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web_icons.py ${glyph_site}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web_icons.py)
add_custom_command(OUTPUT ${glyph_site}/default8x16.psf
  COMMAND gzip -dc ${GLYPH_WEB_FONT} > ${glyph_site}/default8x16.psf
  DEPENDS ${GLYPH_WEB_FONT})
add_custom_command(OUTPUT ${glyph_site}/font-copyright.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${GLYPH_WEB_FONT_COPYRIGHT} ${glyph_site}/font-copyright.txt
  DEPENDS ${GLYPH_WEB_FONT_COPYRIGHT})
# Debian's brotli packs the site's files a fifth smaller than gzip -9; without it the
# site has its gzip copies only.
find_program(GLYPH_BROTLI brotli)
# Last, once everything else is in place: the page, the service worker and the gzip
# copies.
# index.html is a by-product: as a second output the Makefile generator would touch it
# after the command, leaving it newer than its compressed copies.
add_custom_command(OUTPUT ${glyph_site}/sw.js BYPRODUCTS ${glyph_site}/index.html
  COMMAND ${CMAKE_COMMAND} -DSITE=${glyph_site}
          -DTEMPLATE=${glyph_web_dir}/page/service_worker.js
          -DINDEX=${glyph_web_dir}/page/index.html -DBROTLI=${GLYPH_BROTLI}
          -P ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
  DEPENDS glyphmonger $<TARGET_FILE:glyphmonger> ${glyph_web_page_files}
          ${glyph_web_icons} ${glyph_site}/default8x16.psf ${glyph_site}/font-copyright.txt
          ${glyph_web_dir}/page/service_worker.js ${glyph_web_dir}/page/index.html
          ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake)
add_custom_target(glyph_web_page ALL DEPENDS ${glyph_site}/sw.js)
