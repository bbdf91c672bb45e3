// The gallery's order and labels, and its files read through the validated load, so
// that a gallery file is held to the same rules as any file L loads.
#include "formats/editor/gallery.h"

#include <string>

#include "formats/editor/item_reader.h"
#include "formats/editor/validated_load.h"

namespace glyph {

namespace {

constexpr GalleryEntry kEntries[] = {
    {"Arrow", "ARROW.BIN"},
    {"Hourglass", "WAIT.BIN"},
    {"I-beam", "IBEAM.BIN"},
    {"Crosshair", "CROSS.BIN"},
    {"Hand", "HAND.BIN"},
    {"Open hand", "OPENHAND.BIN"},
    {"Move", "MOVE.BIN"},
    {"Resize N-S", "SIZENS.BIN"},
    {"Resize W-E", "SIZEEW.BIN"},
    {"Resize NW-SE", "SIZENWSE.BIN"},
    {"Resize NE-SW", "SIZENESW.BIN"},
    {"Forbidden", "FORBID.BIN"},
    {"Help", "HELP.BIN"},
    {"Pencil", "PENCIL.BIN"},
    {"Block", "BLOCK.BIN"},
    {"Target", "TARGET.BIN"},
};

}  // namespace

std::span<const GalleryEntry> GalleryEntries() {
    return kEntries;
}

std::optional<PointerImage> LoadGalleryPointer(std::string_view fileName) {
    for (const EmbeddedFile& file : GalleryFiles()) {
        if (file.name != fileName) {
            continue;
        }
        MemoryByteSource source{std::string(file.bytes)};
        PointerImage pointer;
        const LoadResult result = LoadBinaryPointer(source, pointer);
        if (result.outcome != LoadOutcome::Loaded || result.rowsLoaded != kMaskRowCount) {
            return std::nullopt;
        }
        return pointer;
    }
    return std::nullopt;
}

}  // namespace glyph
