// One table of the formats: name, extension, and whether it can be read back.
#include "formats/registry.h"

#include <array>
#include <cctype>
#include <filesystem>

#include "formats/c_source/c_header_reader.h"
#include "formats/c_source/c_scanner.h"
#include "formats/classic/classic_pointer_readers.h"
#include "formats/listings/word_listing_reader.h"
#include "formats/png/png_chunks.h"
#include "formats/windows/animated_cursor_reader.h"
#include "formats/x11/x_bitmap_defines.h"

namespace glyph {

namespace {

struct FormatRow {
    FileFormat format;
    std::string_view name;
    bool readable;
    bool lacksInverted;
};

constexpr FormatRow kFormats[] = {
    {FileFormat::Binary, "bin", true, false},
    {FileFormat::Hexadecimal, "hex", true, false},
    {FileFormat::BasicData, "bas", true, false},
    {FileFormat::WindowsCursor, "cur", true, false},
    {FileFormat::CHeader, "h", true, false},
    {FileFormat::XBitmap, "xbm", true, true},
    {FileFormat::Xcursor, "xcur", true, true},
    {FileFormat::Png, "png", true, true},
    {FileFormat::NasmSource, "asm", false, false},
    // A later row of a format is another name for it, here the extension nasm's own
    // include files take, as the DOS example's build line writes pointer.inc.
    {FileFormat::NasmSource, "inc", false, false},
    {FileFormat::FreeBasic, "freebasic", false, false},
    {FileFormat::FreeBasic, "bi", false, false},
    {FileFormat::Pascal, "pascal", false, false},
    {FileFormat::Pascal, "pas", false, false},
    {FileFormat::Qb64, "qb64", false, false},
    {FileFormat::GwBasic, "gwbasic", false, false},
    {FileFormat::DosProgram, "com", false, false},
    {FileFormat::Sdl, "sdl", false, false},
    {FileFormat::MacCursor, "curs", true, false},
    {FileFormat::GemMouseForm, "mform", true, true},
    {FileFormat::AmigaPointer, "amiga", true, true},
    {FileFormat::WordListing, "words", true, false},
    {FileFormat::AnimatedCursor, "ani", true, false},
    {FileFormat::Allegro4, "allegro4", false, true},
};

const FormatRow& RowOf(FileFormat format) {
    for (const FormatRow& row : kFormats) {
        if (row.format == format) {
            return row;
        }
    }
    return kFormats[0];
}

}  // namespace

std::optional<FileFormat> FormatNamed(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const FormatRow& row : kFormats) {
        if (row.name == lower) {
            return row.format;
        }
    }
    return std::nullopt;
}

std::optional<FileFormat> FormatOfPath(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.size() < 2) {
        return std::nullopt;
    }
    return FormatNamed(std::string_view(extension).substr(1));
}

// Binary signatures first, then C source (an X bitmap is told from a header by its
// NAME_width define, whatever comments come before it), then the editor's text formats.
std::optional<FileFormat> FormatOfContent(std::string_view bytes) {
    // No other pointer file is exactly these sizes, and each checks a field of its own.
    if (bytes.size() == kMacCursorBytes && bytes[64] == 0 && bytes[66] == 0 &&
        static_cast<uint8_t>(bytes[65]) < 16 && static_cast<uint8_t>(bytes[67]) < 16) {
        return FileFormat::MacCursor;
    }
    if (bytes.size() == kGemMouseFormBytes && bytes[4] == 0 && bytes[5] == 1) {
        return FileFormat::GemMouseForm;
    }
    if (LooksLikeAnimatedCursor(bytes)) {
        return FileFormat::AnimatedCursor;
    }
    if (bytes.starts_with("Xcur")) {
        return FileFormat::Xcursor;
    }
    if (bytes.starts_with(kPngSignature)) {
        return FileFormat::Png;
    }
    if (bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2) &&
        bytes[3] == 0) {
        return FileFormat::WindowsCursor;
    }
    const size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view text = bytes.substr(start);
    if (text.starts_with("/*") || text.starts_with("//") || text.starts_with("#")) {
        CScanner scanner(text);
        const CToken hash = scanner.Next();
        const CToken directive = scanner.Next();
        const DefineName macro = ReadDefineName(scanner);
        if (hash.text == "#" && directive.text == "define" &&
            XBitmapDefineOf(macro.text) == XBitmapDefine::Width) {
            return FileFormat::XBitmap;
        }
        if (text.find("SetPointer") != std::string_view::npos &&
            text.find("_XOFFSET") != std::string_view::npos) {
            return FileFormat::AmigaPointer;
        }
        // glyphconv's headers define NAME_HOT_X, or for an animation NAME_FRAME_COUNT
        // and a table of frames; C from anywhere else is a listing.
        if (text.find("_HOT_X") == std::string_view::npos && !IsAnimatedCHeader(text) &&
            LooksLikeWordListing(text)) {
            return FileFormat::WordListing;
        }
        return FileFormat::CHeader;
    }
    if (text.starts_with("REM")) {
        return FileFormat::BasicData;
    }
    if (text.starts_with("&H")) {
        return FileFormat::Hexadecimal;
    }
    // A BASIC line number, followed by its statement, begins no binary file's row.
    const size_t afterDigits = text.find_first_not_of("0123456789");
    if (afterDigits != std::string_view::npos && afterDigits > 0 && text[afterDigits] == ' ') {
        return LooksLikeWordListing(text) ? std::optional(FileFormat::WordListing) : std::nullopt;
    }
    if (text[0] == '0' || text[0] == '1' || text[0] == '"') {
        return FileFormat::Binary;
    }
    if (LooksLikeWordListing(text)) {
        return FileFormat::WordListing;
    }
    return std::nullopt;
}

std::string_view FormatName(FileFormat format) {
    return RowOf(format).name;
}
bool CanRead(FileFormat format) {
    return RowOf(format).readable;
}
bool LacksInverted(FileFormat format) {
    return RowOf(format).lacksInverted;
}

}  // namespace glyph
