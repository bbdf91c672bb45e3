// File contents for each format. Every line ends with CR LF; nothing follows the last.
#include "files/pointer_formats.h"

#include "model/row_encoding.h"

namespace glyph {

namespace {

// Builds a pointer file's whole contents in memory as one string, with FormatFile picking the
// builder by format; writing the string to disk is left to the caller.
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string BinaryFormat(const MaskRows& rows) {
    std::string file;
    // Rows are numbered from 1, so the loop runs through kMaskRowCount itself.
    for (int i = 1; i <= kMaskRowCount; ++i) {
        file += rows.Row(i);
        file += kLineEnd;
    }
    return file;
}

std::string HexadecimalFormat(MaskRows& rows) {
    std::string file;
    for (int i = 1; i <= kMaskRowCount; ++i) {
        file += EncodeMaskRow(rows, i);
        file += kLineEnd;
    }
    return file;
}

std::string BasicDataFormat(MaskRows& rows) {
    std::string file;
    for (std::string_view line : {"REM  Refer to the Glyphmonger documentation file for",
                                  "REM  information on how to use this basic data file ",
                                  "REM  with your QB45 basic program. ", "   "}) {
        file += line;
        file += kLineEnd;
    }
    for (int i = 1; i <= kMaskRowCount; ++i) {
        // Encoding comes first because it may store the row back trimmed; the REM text below then
        // shows the row as encoded.
        const std::string hex = EncodeMaskRow(rows, i);
        // 5 + 6 + 7 + 16 characters and CR LF make 36 bytes a row.
        file += "DATA " + hex + " : REM " + rows.Row(i);
        file += kLineEnd;
    }
    return file;
}

std::string FormatFile(PointerFormat format, MaskRows& rows) {
    switch (format) {
        case PointerFormat::Binary:
            return BinaryFormat(rows);
        case PointerFormat::Hexadecimal:
            return HexadecimalFormat(rows);
        case PointerFormat::BasicData:
            return BasicDataFormat(rows);
    }
    // Reached only by a value outside the enumerators, which yields an empty string.
    return {};
}

}  // namespace glyph
