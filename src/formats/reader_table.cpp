// A read goes to the format's row; a hot spot the user gave replaces the file's.
#include "formats/pointer_input.h"
#include "formats/pointer_readers.h"
#include "formats/x11/x_cursor_readers.h"

namespace glyph {

ReadResult ReadAs(FileFormat format, std::string_view bytes, const std::string& name,
                  const ImportOptions& options) {
    const ReadFunction read = RowOf(format).read;
    if (!read) {
        return ReadFailure(name + ": " + std::string(FormatName(format)) + " files cannot be read");
    }
    ReadResult result = read(bytes, name, options);
    if (result.image && options.hotSpot) {
        result.image->hotSpot = *options.hotSpot;
    }
    return result;
}

ReadResult ReadPointerBytes(std::string_view bytes, const std::string& path,
                            const std::string& name, std::optional<FileFormat> format,
                            ImportOptions options, const std::optional<std::string>& maskPath) {
    if (!format) {
        format = FormatOfContent(bytes);
    }
    if (!format) {
        // Every format with a reader, as each can be named when its content is not told.
        const std::string known =
            FormatNamesWhere([](const FormatRow& row) { return row.read != nullptr; }, ", ");
        return ReadFailure(name + ": not a pointer file glyphconv knows (" + known + ")",
                           ReadAdvice::NameFormat);
    }
    if (*format == FileFormat::XBitmap && !options.maskBytes) {
        const std::optional<std::string> mask = maskPath ? maskPath : FindXBitmapMask(path);
        if (mask) {
            std::string error;
            options.maskBytes = ReadBoundedFile(*mask, error);
            options.maskName = *mask;
            if (!options.maskBytes) {
                return ReadFailure(error);
            }
        }
    }
    return ReadAs(*format, bytes, name, options);
}

}  // namespace glyph
