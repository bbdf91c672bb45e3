// One row a readable format; the editor's own formats take no import options, since
// they are always 16 x 16 and hold only the four pens.

#include "formats/c_source/c_header_reader.h"
#include "formats/classic/classic_pointer_readers.h"
#include "formats/editor/editor_format_readers.h"
#include "formats/listings/word_listing_reader.h"
#include "formats/png/png_reader.h"
#include "formats/pointer_input.h"
#include "formats/pointer_readers.h"
#include "formats/windows/animated_cursor_reader.h"
#include "formats/windows/windows_cursor_reader.h"
#include "formats/x11/x_cursor_readers.h"

namespace glyph {

namespace {

const ReaderRow kReaders[] = {
    {FileFormat::Binary, [](std::string_view b, const std::string& n,
                            const ImportOptions&) { return ReadBinaryPointer(b, n); }},
    {FileFormat::Hexadecimal, [](std::string_view b, const std::string& n,
                                 const ImportOptions&) { return ReadHexadecimalPointer(b, n); }},
    {FileFormat::BasicData, [](std::string_view b, const std::string& n,
                               const ImportOptions&) { return ReadBasicDataPointer(b, n); }},
    {FileFormat::CHeader, [](std::string_view b, const std::string& n,
                             const ImportOptions&) { return ReadCHeader(b, n); }},
    {FileFormat::WindowsCursor, ReadWindowsCursor},
    {FileFormat::AnimatedCursor, ReadAnimatedCursor},
    {FileFormat::XBitmap, ReadXBitmap},
    {FileFormat::Xcursor, ReadXcursor},
    {FileFormat::Png, ReadPngPointer},
    {FileFormat::MacCursor, ReadMacCursor},
    {FileFormat::GemMouseForm, ReadGemMouseForm},
    {FileFormat::AmigaPointer, ReadAmigaPointer},
    {FileFormat::WordListing, ReadWordListing},
};

}  // namespace

ReadResult ReadAs(FileFormat format, std::string_view bytes, const std::string& name,
                  const ImportOptions& options) {
    for (const ReaderRow& row : kReaders) {
        if (row.format == format) {
            ReadResult read = row.read(bytes, name, options);
            if (read.glyph && options.hotSpot) {
                read.glyph->hotSpot = *options.hotSpot;
            }
            return read;
        }
    }
    return ReadFailure(name + ": " + std::string(FormatName(format)) + " files cannot be read");
}

ReadResult ReadPointerBytes(std::string_view bytes, const std::string& path,
                            const std::string& name, std::optional<FileFormat> format,
                            ImportOptions options, const std::optional<std::string>& maskPath) {
    if (!format) {
        format = FormatOfContent(bytes);
    }
    if (!format) {
        return ReadFailure(name +
                               ": not a pointer file glyphconv knows (bin, hex, bas, cur, ico, "
                               "ani, h, curs, mform, amiga, xbm, xcur, png)",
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
