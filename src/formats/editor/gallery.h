// The gallery: ready pointers to start from, built into the programs from data/gallery/.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/pointer_image.h"

namespace glyph {

// A file built into the program: its name and its bytes.
struct EmbeddedFile {
    std::string_view name;
    std::string_view bytes;
};

// Every data/gallery/*.BIN file, sorted by name (generated at build time).
std::span<const EmbeddedFile> GalleryFiles();

// A gallery pointer as the picker lists it: its label and its file.
struct GalleryEntry {
    std::string_view label;
    std::string_view fileName;
};

// The pointers in the order the picker shows them.
std::span<const GalleryEntry> GalleryEntries();

// A gallery file read as L reads a binary pointer file; nothing for a name the
// gallery lacks or a file that is no pointer.
std::optional<PointerImage> LoadGalleryPointer(std::string_view fileName);

}  // namespace glyph
