# The gallery's pointer files built into the programs: GLYPH_GALLERY_SOURCE is the
# generated C++ file, remade whenever a file in data/gallery/ changes.
file(GLOB glyph_gallery_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/gallery/*.BIN)
set(GLYPH_GALLERY_SOURCE ${CMAKE_BINARY_DIR}/generated/gallery_files.cpp)
add_custom_command(
  OUTPUT ${GLYPH_GALLERY_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -DGALLERY_DIR=${PROJECT_SOURCE_DIR}/data/gallery
          -DOUTPUT=${GLYPH_GALLERY_SOURCE} -P ${PROJECT_SOURCE_DIR}/cmake/embed_gallery.cmake
  DEPENDS ${glyph_gallery_files} ${PROJECT_SOURCE_DIR}/cmake/embed_gallery.cmake
  COMMENT "Building the gallery's pointer files into the programs")
