// A write goes to the format's row; a format without a writer is refused by name.
#include "formats/writer_table.h"

#include "formats/source_identifier.h"

namespace glyph {

// One coordinate out of range drops both, giving a default HotSpot; kHotSpotLimit itself is still
// accepted.
HotSpot EditorHotSpot(const PointerImage& image) {
    if (image.hotSpot.x < 0 || image.hotSpot.x > kHotSpotLimit || image.hotSpot.y < 0 ||
        image.hotSpot.y > kHotSpotLimit) {
        return {};
    }
    return image.hotSpot;
}

// The row's check sees the identifier made from output, not the raw name. A row without a check
// accepts any name.
std::optional<std::string> OutputNameRefusal(FileFormat format, const std::string& output) {
    const NameRefusal refuses = RowOf(format).refusesName;
    return refuses ? refuses(IdentifierFor(output)) : std::nullopt;
}

// A missing writer is reported before a bad name, and the writer runs only after both checks pass.
std::optional<std::vector<OutputFile>> WriteAs(FileFormat format, const WriteRequest& request,
                                               std::string& error) {
    const WriteFunction write = RowOf(format).write;
    if (!write) {
        error = std::string(FormatName(format)) + " files cannot be written";
        return std::nullopt;
    }
    if (const std::optional<std::string> refusal = OutputNameRefusal(format, request.output)) {
        error = *refusal;
        return std::nullopt;
    }
    return write(request, error);
}

// The fixed name stands for both paths in the request and goes through the same name check in
// WriteAs. The file count is known only after writing, so a format of several files is written in
// full before it is refused.
std::optional<std::string> WrittenBytes(FileFormat format, const PointerImage& image,
                                        std::string& error) {
    const std::string path = "pointer";
    std::optional<std::vector<OutputFile>> files = WriteAs(format, {image, path, path}, error);
    if (!files) {
        return std::nullopt;
    }
    if (files->size() != 1) {
        error = std::string(FormatName(format)) + " is written as several files";
        return std::nullopt;
    }
    return std::move(files->front().bytes);
}

}  // namespace glyph
