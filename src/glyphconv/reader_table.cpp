// One row a readable format; the editor's own formats take no import options, since
// they are always 16 x 16 and hold only the four pens.
#include "glyphconv/c_header.h"
#include "glyphconv/editor_format_readers.h"
#include "glyphconv/format_tables.h"
#include "glyphconv/png_reader.h"
#include "glyphconv/windows_cursor.h"
#include "glyphconv/x_cursor_formats.h"

namespace glyph {

namespace {

// Reads a pointer in a format the caller has already settled. ReadAs walks kReaders to the row
// whose format matches and passes it the bytes, the name and the import options; what that reader
// answers, a pointer or a refusal, goes back as a ReadResult. The first four rows wrap readers
// that take no options in lambdas that drop them, so that they can be called exactly like the
// rest.
const ReaderRow kReaders[] = {
    {FileFormat::Binary,
     [](std::string_view b, const std::string& n, const ImportOptions&) { return ReadBinaryPointer(b, n); }},
    {FileFormat::Hexadecimal,
     [](std::string_view b, const std::string& n, const ImportOptions&) { return ReadHexadecimalPointer(b, n); }},
    {FileFormat::BasicData,
     [](std::string_view b, const std::string& n, const ImportOptions&) { return ReadBasicDataPointer(b, n); }},
    {FileFormat::CHeader,
     [](std::string_view b, const std::string& n, const ImportOptions&) { return ReadCHeader(b, n); }},
    {FileFormat::WindowsCursor, ReadWindowsCursor},
    {FileFormat::XBitmap, ReadXBitmap},
    {FileFormat::Xcursor, ReadXcursor},
    {FileFormat::Png, ReadPngPointer},
};

}  // namespace

ReadResult ReadAs(FileFormat format, std::string_view bytes, const std::string& name,
                  const ImportOptions& options) {
    for (const ReaderRow& row : kReaders) {
        if (row.format == format) {
            ReadResult read = row.read(bytes, name, options);
            if (read.glyph && options.hotSpot) {
                read.glyph->hotSpotX = options.hotSpot->first;
                read.glyph->hotSpotY = options.hotSpot->second;
            }
            // The matching row has the last word: if its reader refuses the bytes, no other format
            // is tried.
            return read;
        }
    }
    // Reached only when no row matches, as for FileFormat::GwBasic, which has a writer but no
    // reader here.
    return ReadFailure(name + ": " + std::string(FormatName(format)) + " files cannot be read");
}

}  // namespace glyph
