// The C header and the Pascal unit are one structure around all the pointers; the
// assembly and BASIC files are each pointer's own text one after another, which their
// languages take as they are (FreeBASIC includes its headers once).
#include "glyphconv/pointer_sets.h"

#include "formats/c_source/c_header_writer.h"
#include "formats/dos_source/asm_export.h"
#include "formats/dos_source/basic_exports.h"
#include "formats/dos_source/pascal_export.h"

namespace glyph {

std::optional<std::string> WritePointerSet(FileFormat format,
                                           const std::vector<NamedPointer>& pointers,
                                           const std::string& setIdentifier) {
    using Single = std::string (*)(const PointerImage&, const std::string&, const std::string&);
    Single single = nullptr;
    switch (format) {
        case FileFormat::CHeader:
            return WriteCHeaderSet(pointers, setIdentifier);
        case FileFormat::Pascal:
            return WritePascalUnitSet(pointers, setIdentifier);
        case FileFormat::NasmSource:
            single = WriteNasmSource;
            break;
        case FileFormat::FreeBasic:
            single = WriteFreeBasic;
            break;
        case FileFormat::Qb64:
            single = WriteQb64;
            break;
        default:
            return std::nullopt;
    }
    std::string text;
    for (const NamedPointer& pointer : pointers) {
        text += (text.empty() ? "" : "\n") +
                single(pointer.image, pointer.identifier, pointer.sourceName);
    }
    return text;
}

}  // namespace glyph
