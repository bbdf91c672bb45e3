// Any bytes through the editor's item reader and validated load: no crash, and the
// image always stays 32 rows of 16 '0'/'1' characters. glyphconv's readers have a
// target of their own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/editor/item_reader.h"
#include "formats/editor/pointer_formats.h"
#include "formats/editor/validated_load.h"
#include "model/pointer_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        glyph::MemoryByteSource source(bytes);
        glyph::ItemReader reader(source);
        glyph::ItemSummary item;
        while (!reader.AtEndOfData()) {
            if (reader.ReadItem(item) != glyph::ItemRead::Item) {
                break;
            }
            if (item.prefix.size() > glyph::ItemSummary::kPrefixLength ||
                item.prefix.size() > item.length) {
                std::abort();
            }
        }
    }
    const glyph::PointerImage before = glyph::PointerImage::DefaultArrow();
    glyph::PointerImage image = before;
    glyph::MemoryByteSource source(bytes);
    const glyph::LoadResult load = glyph::LoadBinaryPointer(source, image);
    // A refused or failed load leaves the image whole; a good one changes only the
    // rows the file held, and they are written back byte for byte.
    if (load.outcome != glyph::LoadOutcome::Loaded && !(image == before)) {
        std::abort();
    }
    if (load.outcome == glyph::LoadOutcome::Loaded && load.rowsLoaded == glyph::kMaskRowCount) {
        glyph::PointerImage again;
        glyph::MemoryByteSource written(glyph::BinaryFormat(image));
        if (glyph::LoadBinaryPointer(written, again).outcome != glyph::LoadOutcome::Loaded ||
            !(again == image)) {
            std::abort();
        }
    }
    return 0;
}
