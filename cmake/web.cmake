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

# Every source of the editor's layers except those that read or write through native
# libraries (zlib's font files, libpng's screenshots and PNG import; the page brings
# its font itself, and src/web/ says why PNG files are refused)
# and the signal watcher's thread: a page has no signals, closing it ends it.
file(GLOB glyph_web_sources CONFIGURE_DEPENDS
     src/model/*.cpp src/files/*.cpp src/files/import/*.cpp src/editor/*.cpp src/platform/*.cpp)
list(REMOVE_ITEM glyph_web_sources
     ${PROJECT_SOURCE_DIR}/src/files/import/png_reader.cpp
     ${PROJECT_SOURCE_DIR}/src/platform/png_writer.cpp
     ${PROJECT_SOURCE_DIR}/src/platform/console_font_files.cpp
     ${PROJECT_SOURCE_DIR}/src/platform/stop_signals.cpp)

set(glyph_web_dir ${PROJECT_SOURCE_DIR}/src/platform/web)
add_executable(glyphmonger_web
  ${glyph_web_sources}
  ${GLYPH_GALLERY_SOURCE}
  ${glyph_web_dir}/dom_keys.cpp
  ${glyph_web_dir}/missing_syscalls.cpp
  ${glyph_web_dir}/web_backend.cpp
  ${glyph_web_dir}/web_window_backend.cpp
  src/web/main.cpp
  src/web/png_unavailable.cpp)
set_target_properties(glyphmonger_web PROPERTIES OUTPUT_NAME glyphmonger SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_include_directories(glyphmonger_web PRIVATE src)
if(NOT EXISTS ${EMSCRIPTEN_SYSROOT}/include/c++/v1/source_location)
  target_include_directories(glyphmonger_web SYSTEM PRIVATE ${glyph_web_dir}/compat)
endif()
# Exceptions end the program (quit, a closed window) from deep inside a wait, so they
# must unwind across the Asyncify sleeps; both are needed when compiling and linking.
# The page is built for size unless asked for a debug build: link-time optimisation
# drops what nothing reaches across files, and emmalloc is the smaller allocator;
# together they take a quarter off the WebAssembly.
set(glyph_web_size_flags "$<$<NOT:$<CONFIG:Debug>>:-Oz;-g0;-flto>")
target_compile_options(glyphmonger_web PRIVATE -fexceptions ${glyph_web_size_flags})
target_link_options(glyphmonger_web PRIVATE
  -fexceptions
  ${glyph_web_size_flags}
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
set_property(TARGET glyphmonger_web APPEND PROPERTY LINK_DEPENDS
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
