// The editor never approximates: a file that glyphconv could read only by giving
// pixels the nearest pen, or only through a window, is left to glyphconv, where the
// user sees the count and chooses.
#include "formats/imported_load.h"

#include "formats/pointer_input.h"
#include "formats/pointer_readers.h"

namespace glyph {

ImportedLoad LoadImportedPointer(const std::filesystem::path& path, PointerImage& image) {
    std::string error;
    const std::optional<std::string> bytes = ReadBoundedFile(path.string(), error);
    if (!bytes) {
        return {};
    }
    // The binary format was tried first, by the editor's own load.
    const std::optional<FileFormat> format = FormatOfContent(*bytes);
    if (!format || *format == FileFormat::Binary) {
        return {};
    }
    const ReadResult read =
        ReadPointerBytes(*bytes, path.string(), path.string(), format, {}, std::nullopt);
    if (read.image && read.approximated == 0) {
        image = *read.image;
        return {ImportOutcome::Loaded, {}};
    }
    if (read.image) {
        return {ImportOutcome::NeedsGlyphconv,
                "Not exact: " + std::to_string(read.approximated) +
                    (read.approximated == 1 ? " pixel." : " pixels.")};
    }
    if (read.tooLarge) {
        return {ImportOutcome::NeedsGlyphconv, "Larger than 16 x 16."};
    }
    return {};
}

}  // namespace glyph
