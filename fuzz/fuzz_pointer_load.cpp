// Any bytes through the editor's item reader and validated load: no crash, and the
// image always stays 32 rows of 16 '0'/'1' characters. glyphconv's readers have a
// target of their own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/item_reader.h"
#include "files/validated_load.h"
#include "model/pointer_shape.h"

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
    glyph::PointerShape shape;
    shape.LoadDefaultShape();
    glyph::MemoryByteSource source(bytes);
    glyph::LoadBinaryPointer(source, shape.maskRows);
    for (int row = 1; row <= glyph::kMaskRowCount; ++row) {
        const std::string& text = shape.maskRows.Row(row);
        if (text.size() != 16 || text.find_first_not_of("01") != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
