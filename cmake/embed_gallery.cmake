# Writes OUTPUT, a C++ file holding every data/gallery/*.BIN file's name and bytes, so
# that the programs carry the gallery in themselves and need no data folder.
# Run as: cmake -DGALLERY_DIR=... -DOUTPUT=... -P embed_gallery.cmake
file(GLOB gallery_files "${GALLERY_DIR}/*.BIN")
list(SORT gallery_files)
set(entries "")
foreach(path IN LISTS gallery_files)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR length "${hex_length} / 2")
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${bytes}")
  string(APPEND entries "    {\"${name}\", std::string_view(\"${escaped}\", ${length})},\n")
endforeach()
file(WRITE "${OUTPUT}.new"
  "// The gallery's pointer files, generated from data/gallery/ at build time.\n"
  "#include \"formats/editor/gallery.h\"\n\n"
  "namespace glyph {\n\n"
  "namespace {\n\n"
  "constexpr EmbeddedFile kFiles[] = {\n${entries}};\n\n"
  "}  // namespace\n\n"
  "std::span<const EmbeddedFile> GalleryFiles() {\n    return kFiles;\n}\n\n"
  "}  // namespace glyph\n")
# Only a changed gallery rebuilds what uses it.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
