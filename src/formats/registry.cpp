// The one table of the formats. A row's reader and writer are small adapters from the
// registry's calls to the format family's own functions, which live in its folder.
#include "formats/registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "formats/c_source/allegro_export.h"
#include "formats/c_source/c_header_reader.h"
#include "formats/c_source/c_header_writer.h"
#include "formats/c_source/c_scanner.h"
#include "formats/c_source/sdl_export.h"
#include "formats/classic/classic_pointer_readers.h"
#include "formats/classic/classic_pointer_writers.h"
#include "formats/dos_source/asm_export.h"
#include "formats/dos_source/basic_exports.h"
#include "formats/dos_source/dos_program.h"
#include "formats/dos_source/pascal_export.h"
#include "formats/editor/editor_format_readers.h"
#include "formats/editor/pointer_formats.h"
#include "formats/listings/word_listing_reader.h"
#include "formats/png/picture_export.h"
#include "formats/png/png_chunks.h"
#include "formats/png/png_reader.h"
#include "formats/source_comment.h"
#include "formats/source_identifier.h"
#include "formats/windows/animated_cursor_reader.h"
#include "formats/windows/animated_cursor_writer.h"
#include "formats/windows/windows_cursor_reader.h"
#include "formats/windows/windows_cursor_writer.h"
#include "formats/writer_table.h"
#include "formats/x11/x_bitmap_defines.h"
#include "formats/x11/x_cursor_readers.h"
#include "formats/x11/x_cursor_writers.h"

namespace glyph {

namespace {

using Files = std::optional<std::vector<OutputFile>>;

// The usual end of a writer: a single file at the path the request names. The bytes are moved in,
// so a large output is not copied here.
Files One(const WriteRequest& request, std::string bytes) {
    return std::vector<OutputFile>{{request.output, std::move(bytes)}};
}

// The editor's formats hold only a hot spot on the image; one a reader brought from
// outside it is written as 1, 1.
PointerImage WithEditorHotSpot(const PointerImage& image) {
    PointerImage written = image;
    written.hotSpot = EditorHotSpot(image);
    return written;
}

std::vector<PointerImage> FramesOf(const WriteRequest& request) {
    return {request.frames.begin(), request.frames.end()};
}

// The BIOS timer ticks 1193182 / 65536 times a second, every 54.9 ms; the DOS sources'
// animations count their frames' time in its ticks.
int TimerTicks(int delay_ms) {
    // Works in tenths of a millisecond, and adding 274, about half of 549, rounds to the nearest
    // tick: 100 ms gives 1274 / 549 = 2. A delay of 10 ms would come to 0 and is raised to 1, so
    // that a frame lasts at least one tick.
    return std::max(1, (delay_ms * 10 + 274) / 549);
}

// Text formats are told apart by how their first word begins, past any blank lines.
std::string_view TextOf(std::string_view bytes) {
    // Input that is empty or blank gives an empty view, so a test that looks at text[0] must check
    // for that first. The result points into the caller's bytes and is valid only as long as they
    // are.
    const size_t start = bytes.find_first_not_of(" \t\r\n");
    return start == std::string_view::npos ? std::string_view() : bytes.substr(start);
}

// Looks only at how the text opens, with a comment or a preprocessor line. C that starts straight
// with a declaration fails here, and so fails the X bitmap, Amiga and C header tests; the word
// listing test can still take it.
bool IsCSource(std::string_view text) {
    return text.starts_with("/*") || text.starts_with("//") || text.starts_with("#");
}

// A BASIC line number, followed by its statement, begins no binary file's row.
bool IsNumberedLine(std::string_view text) {
    const size_t afterDigits = text.find_first_not_of("0123456789");
    // The search gives npos for text that is empty or digits to the end, which must be ruled out
    // before indexing, and 0 for text that does not start with a digit. "10 DATA" passes, while a
    // row such as "0101" followed by a line break does not.
    return afterDigits != std::string_view::npos && afterDigits > 0 && text[afterDigits] == ' ';
}

// An X bitmap is told from a header by its NAME_width define, whatever comments come
// before it.
bool LooksLikeXBitmap(std::string_view bytes) {
    const std::string_view text = TextOf(bytes);
    if (!IsCSource(text)) {
        return false;
    }
    CScanner scanner(text);
    // The three reads advance the same scanner, so their order is the order of the tokens in the
    // file. The macro name means something only after "#" and "define", which is why those two are
    // compared first.
    const CToken hash = scanner.Next();
    const CToken directive = scanner.Next();
    const DefineName macro = ReadDefineName(scanner);
    return hash.text == "#" && directive.text == "define" &&
           XBitmapDefineOf(macro.text) == XBitmapDefine::Width;
}

// The sprite's offsets, which only SetPointer's callers define, tell it; a file need not
// name SetPointer itself.
bool LooksLikeAmigaSource(std::string_view bytes) {
    const std::string_view text = TextOf(bytes);
    // Both offsets are required, anywhere in the text. This test has order 8 and the C header's
    // has 9: the header's test also accepts C that holds no listing, so it must not see such a
    // source first.
    return IsCSource(text) && text.find("_XOFFSET") != std::string_view::npos &&
           text.find("_YOFFSET") != std::string_view::npos;
}

// glyphconv's headers define NAME_HOT_X, or for an animation NAME_FRAME_COUNT and a
// table of frames; C from anywhere else is a listing when it holds one.
bool LooksLikeCHeader(std::string_view bytes) {
    const std::string_view text = TextOf(bytes);
    // The checks run from the surest sign to the weakest. The last one takes any C that is not a
    // listing, so a C file with neither a hot spot nor frames is still treated as a header, while
    // C holding a bare table of words is left for the listing's row.
    return IsCSource(text) && (text.find("_HOT_X") != std::string_view::npos ||
                               IsAnimatedCHeader(text) || !LooksLikeWordListing(text));
}

bool LooksLikeBinaryRows(std::string_view bytes) {
    const std::string_view text = TextOf(bytes);
    // Emptiness is checked before the first character is read. The line number check keeps "10
    // DATA 1" out, which also opens with a 1; it likewise turns away a first row whose digits are
    // followed by a space.
    return !text.empty() && !IsNumberedLine(text) &&
           (text[0] == '0' || text[0] == '1' || text[0] == '"');
}

bool LooksLikeListing(std::string_view bytes) {
    const std::string_view text = TextOf(bytes);
    return !text.empty() && LooksLikeWordListing(text);
}

Files WriteXBitmaps(const WriteRequest& request, std::string& error) {
    // Checked before a path is built from the output, as a mask name derived from "-" would name a
    // file nobody asked for.
    if (request.output == "-") {
        error = "an X bitmap is a pair of files and cannot go to standard output";
        return std::nullopt;
    }
    // Only the last extension is split off, and the folder is kept: dir/a.b.xbm gets the mask
    // dir/a.b_mask.xbm. NAME_mask is also the first name FindXBitmapMask tries, so a pair written
    // here is found again when the bitmap is read.
    const std::filesystem::path output(request.output);
    const XBitmapPair pair = WriteXBitmapPair(request.image, IdentifierFor(request.output));
    // The mask takes the bitmap's own extension, case and all, since that is where the
    // readers (ours and the X tools') look for it: O.XBM goes with O_mask.XBM.
    const std::filesystem::path mask =
        output.parent_path() / (output.stem().string() + "_mask" + output.extension().string());
    return std::vector<OutputFile>{{request.output, pair.source}, {mask.string(), pair.mask}};
}

// A source file that names its pointer after the output and says in a comment what it
// was made from.
template <std::string (*Write)(const PointerImage&, const std::string&, const std::string&)>
Files NamedSource(const WriteRequest& request, std::string&) {
    // The writer is a template argument, so each instance is a plain function with the signature a
    // row needs, and a row can name it directly. The error parameter goes unused, since these
    // writers return only their text.
    return One(request,
               Write(request.image, IdentifierFor(request.output), CommentSafe(request.inputName)));
}

// Shared by the binary, BASIC DATA and Mac cursor rows, so a flag changed here changes all three.
constexpr FormatCapabilities kEditorFile{.holdsInverted = true, .holdsHotSpot = true};
// Shared by the FreeBASIC, Pascal and QB64 rows. The nasm row spells out its own flags because it
// also holds animations.
constexpr FormatCapabilities kDosSource{
    .sets = true, .holdsInverted = true, .holdsHotSpot = true, .namesIgnoreCase = true};
// Has the same flags as kEditorFile but serves other rows: GW-BASIC, the DOS program and SDL. A
// change meant for one group should not be made in the other.
constexpr FormatCapabilities kProgramSource{.holdsInverted = true, .holdsHotSpot = true};

// The rows in the order glyphconv's help lists them; contentOrder says which content
// test is tried first, since a later test (a listing's) takes what earlier ones left.
constexpr FormatRow kFormats[] = {
    {FileFormat::Binary, "bin", "", 12, LooksLikeBinaryRows,
     [](std::string_view b, const std::string& n, const ImportOptions&) {
         // The options stop here because this reader takes none. A hot spot given by the user
         // still takes effect, since ReadAs sets it on the result afterwards.
         return ReadBinaryPointer(b, n);
     },
     [](const WriteRequest& r, std::string&) {
         return One(r, BinaryFormat(WithEditorHotSpot(r.image)));
     },
     kEditorFile, "Glyphmonger's own: 32 rows of 16 '0' and '1' characters"},
    {FileFormat::Hexadecimal,
     "hex",
     "",
     11,
     [](std::string_view b) { return TextOf(b).starts_with("&H"); },
     [](std::string_view b, const std::string& n, const ImportOptions&) {
         return ReadHexadecimalPointer(b, n);
     },
     [](const WriteRequest& r, std::string&) { return One(r, HexadecimalFormat(r.image)); },
     {.holdsInverted = true},
     "Glyphmonger's own: the 32 driver words as &H lines"},
    {FileFormat::BasicData, "bas", "", 10,
     [](std::string_view b) { return TextOf(b).starts_with("REM"); },
     [](std::string_view b, const std::string& n, const ImportOptions&) {
         return ReadBasicDataPointer(b, n);
     },
     [](const WriteRequest& r, std::string&) {
         return One(r, BasicDataFormat(WithEditorHotSpot(r.image)));
     },
     kEditorFile, "Glyphmonger's own: BASIC DATA lines"},
    {FileFormat::WindowsCursor,
     "cur",
     "",
     6,
     [](std::string_view b) {
         // The size is tested first so that the indexing stays within the bytes. The header opens
         // with a zero word and then a little-endian type, 1 for an icon and 2 for a cursor, which
         // is how an .ico gets in as well.
         return b.size() >= 6 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0;
     },
     ReadWindowsCursor,
     [](const WriteRequest& r, std::string&) { return One(r, WriteWindowsCursor(r.image)); },
     {.picture = true, .severalSizes = true, .holdsInverted = true, .holdsHotSpot = true},
     "Windows cursor, 16 and 32 pixels (an .ico is read too)"},
    {FileFormat::AnimatedCursor,
     "ani",
     "",
     3,
     LooksLikeAnimatedCursor,
     ReadAnimatedCursor,
     [](const WriteRequest& r, std::string& error) -> Files {
         // There is no single-image form to fall back on here, unlike in the C header, Xcursor and
         // nasm rows, so a request without frames is an error.
         if (r.frames.empty()) {
             error = "an animated cursor is written from its frames";
             return std::nullopt;
         }
         return One(r, WriteAnimatedCursor(FramesOf(r), r.delay_ms));
     },
     {.picture = true,
      .severalSizes = true,
      .animation = true,
      .holdsInverted = true,
      .holdsHotSpot = true},
     "Windows animated cursor, read as its first frame"},
    {FileFormat::CHeader,
     "h",
     "",
     9,
     LooksLikeCHeader,
     [](std::string_view b, const std::string& n, const ImportOptions&) {
         return ReadCHeader(b, n);
     },
     [](const WriteRequest& r, std::string&) {
         // An empty list of frames means a single pointer is to be written. For an animation the
         // delay is turned from milliseconds into timer ticks, which the header's table counts in.
         const std::string identifier = IdentifierFor(r.output);
         return One(r, r.frames.empty()
                           ? WriteCHeader(r.image, identifier)
                           : WriteCHeaderFrames(FramesOf(r), identifier, TimerTicks(r.delay_ms)));
     },
     {.sets = true, .animation = true, .holdsInverted = true, .holdsHotSpot = true},
     "C header"},
    {FileFormat::XBitmap,
     "xbm",
     "",
     7,
     LooksLikeXBitmap,
     ReadXBitmap,
     WriteXBitmaps,
     {.picture = true, .holdsHotSpot = true},
     "X bitmap pair NAME.xbm and NAME_mask.xbm"},
    {FileFormat::Xcursor,
     "xcur",
     "",
     4,
     [](std::string_view b) { return b.starts_with("Xcur"); },
     ReadXcursor,
     [](const WriteRequest& r, std::string&) {
         // The delay goes on in milliseconds here, not in timer ticks as in the C header and nasm
         // rows.
         return One(r, r.frames.empty()
                           ? WriteXcursor(r.image)
                           : WriteXcursorFrames(FramesOf(r), static_cast<uint32_t>(r.delay_ms)));
     },
     {.picture = true, .severalSizes = true, .animation = true, .holdsHotSpot = true},
     "Xcursor, 16 and 32 pixels"},
    {FileFormat::Png,
     "png",
     "",
     5,
     [](std::string_view b) { return b.starts_with(kPngSignature); },
     ReadPngPointer,
     [](const WriteRequest& r, std::string& error) -> Files {
         // An empty string from PointerPng is turned into nothing, so a failure does not become an
         // empty file on disk. PointerPng is handed error to say why.
         std::string png = PointerPng(r.image, r.scale, error);
         return png.empty() ? std::nullopt : One(r, std::move(png));
     },
     {.picture = true, .holdsHotSpot = true},
     "PNG picture (INVERTED kept as magenta when asked)"},
    {FileFormat::NasmSource,
     "asm",
     "inc",
     0,
     nullptr,
     nullptr,
     [](const WriteRequest& r, std::string&) {
         // This row only writes: its null reader makes ReadAs refuse the format, and order 0 keeps
         // FormatOfContent from calling its null test. Words pasted from nasm dw lines are read
         // through the word listing row instead.
         const std::string identifier = IdentifierFor(r.output);
         return One(r, r.frames.empty()
                           ? WriteNasmSource(r.image, identifier, CommentSafe(r.inputName))
                           : WriteNasmFrames(FramesOf(r), identifier, TimerTicks(r.delay_ms)));
     },
     // nasm tells labels apart by case, but the hot spot's constants are in capitals.
     {.sets = true,
      .animation = true,
      .holdsInverted = true,
      .holdsHotSpot = true,
      .namesIgnoreCase = true},
     "nasm dw lines (.asm, or .inc for an include file)"},
    {FileFormat::FreeBasic, "freebasic", "bi", 0, nullptr, nullptr, NamedSource<WriteFreeBasic>,
     kDosSource, "FreeBASIC header (.bi)"},
    {FileFormat::Pascal, "pascal", "pas", 0, nullptr, nullptr, NamedSource<WritePascalUnit>,
     kDosSource, "Pascal unit for Free Pascal and Turbo Pascal (.pas)",
     [](const std::string& identifier) -> std::optional<std::string> {
         // Returns the reason an identifier cannot be used, or nothing when it can. Only this row
         // fills the field, so other code has to allow for it being unset.
         if (!IsPascalReservedWord(identifier)) {
             return std::nullopt;
         }
         return "a Pascal unit is named after its file, and " + identifier +
                " is a reserved word of Pascal";
     }},
    {FileFormat::Qb64, "qb64", "", 0, nullptr, nullptr, NamedSource<WriteQb64>, kDosSource,
     "QB64 source"},
    {FileFormat::GwBasic, "gwbasic", "", 0, nullptr, nullptr, NamedSource<WriteGwBasic>,
     kProgramSource, "GW-BASIC program"},
    {FileFormat::DosProgram, "com", "", 0, nullptr, nullptr,
     [](const WriteRequest& r, std::string&) { return One(r, WriteDosProgram(r.image)); },
     kProgramSource, "a DOS program that shows the pointer"},
    {FileFormat::Sdl, "sdl", "", 0, nullptr, nullptr, NamedSource<WriteSdlCursor>, kProgramSource,
     "C source for an SDL cursor"},
    {FileFormat::Allegro4,
     "allegro4",
     "",
     0,
     nullptr,
     nullptr,
     NamedSource<WriteAllegroSprite>,
     {.holdsHotSpot = true},
     "C source for Allegro 4's mouse sprite"},
    {FileFormat::MacCursor, "curs", "", 1,
     [](std::string_view b) {
         // The 64 bytes of image and mask are followed by two big-endian words for the hot spot,
         // each of which must be below 16: the high bytes at 64 and 66 are zero and the low bytes
         // at 65 and 67 are small. The size check comes first and guards the indexing. Without the
         // casts, a byte such as 0xF0 would be negative where char is signed and would pass as
         // less than 16.
         return b.size() == kMacCursorBytes && b[64] == 0 && b[66] == 0 &&
                static_cast<uint8_t>(b[65]) < 16 && static_cast<uint8_t>(b[67]) < 16;
     },
     ReadMacCursor,
     [](const WriteRequest& r, std::string&) { return One(r, WriteMacCursor(r.image)); },
     kEditorFile, "a classic Mac CURS resource"},
    {FileFormat::GemMouseForm,
     "mform",
     "",
     2,
     [](std::string_view b) { return b.size() == kGemMouseFormBytes && b[4] == 0 && b[5] == 1; },
     ReadGemMouseForm,
     [](const WriteRequest& r, std::string&) { return One(r, WriteGemMouseForm(r.image)); },
     {.holdsHotSpot = true},
     "an Atari GEM mouse form"},
    {FileFormat::AmigaPointer,
     "amiga",
     "",
     8,
     LooksLikeAmigaSource,
     ReadAmigaPointer,
     NamedSource<WriteAmigaPointer>,
     {.holdsHotSpot = true},
     "Amiga SetPointer sprite words, C source"},
    {FileFormat::WordListing,
     "words",
     "",
     13,
     LooksLikeListing,
     ReadWordListing,
     nullptr,
     {.holdsInverted = true},
     "32 words pasted from C, Pascal, BASIC DATA or nasm dw lines"},
};

// names is a list separated by single spaces, and a name must match a whole entry: "inc" is found
// in "inc", but "in" is not. An empty list, as most rows have, matches nothing.
bool NameListed(std::string_view names, std::string_view name) {
    while (!names.empty()) {
        const size_t space = names.find(' ');
        // For the last entry space is npos, and substr then takes the rest of the list; the line
        // that moves on empties the view, which ends the loop.
        if (names.substr(0, space) == name) {
            return true;
        }
        names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
    }
    return false;
}

}  // namespace

// The span looks into the static table, so it and the rows it gives stay valid for as long as the
// program runs.
std::span<const FormatRow> Formats() {
    return kFormats;
}

const FormatRow& RowOf(FileFormat format) {
    for (const FormatRow& row : kFormats) {
        if (row.format == format) {
            return row;
        }
    }
    // Reached only by a format with no row, and there so that a reference can be returned. The
    // caller would then get the binary format's row, so each new FileFormat needs a row of its own
    // in the table.
    return kFormats[0];
}

// The name is lowered before comparing, so the names and aliases in the table must be in lower
// case themselves: "XBM" finds "xbm". The first matching row wins, which means a name or alias
// should not appear in two rows.
std::optional<FileFormat> FormatNamed(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        // tolower is defined only for values of unsigned char and EOF, so a char that may be
        // negative is cast first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const FormatRow& row : kFormats) {
        if (row.name == lower || NameListed(row.aliases, lower)) {
            return row.format;
        }
    }
    return std::nullopt;
}

std::optional<FileFormat> FormatOfPath(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    // The extension includes its dot, so fewer than two characters means there is none or the path
    // ends in a dot. File names such as "cursor" and "cursor." give nothing here.
    if (extension.size() < 2) {
        return std::nullopt;
    }
    // Extensions are looked up as format names, which is why the table has aliases: unit.pas
    // reaches the Pascal row through "pas", and pointer.inc the nasm row through "inc".
    return FormatNamed(std::string_view(extension).substr(1));
}

// Each pass picks the row with the lowest contentOrder above the last one tried, so the table can
// stay in the order of the help. Text that opens with "&H" is turned down by orders 7 to 10, whose
// tests want C source or REM, and is taken at 11. Nothing is returned once no higher order is
// left.
std::optional<FileFormat> FormatOfContent(std::string_view bytes) {
    int tried = 0;
    while (true) {
        const FormatRow* next = nullptr;
        for (const FormatRow& row : kFormats) {
            // Starting from 0 leaves out the rows of order 0, whose looksLike is null. Orders must
            // be distinct: of two rows sharing one, only the first in the table would be tried,
            // because tried then moves past both.
            if (row.contentOrder > tried && (!next || row.contentOrder < next->contentOrder)) {
                next = &row;
            }
        }
        if (!next) {
            return std::nullopt;
        }
        if (next->looksLike(bytes)) {
            return next->format;
        }
        tried = next->contentOrder;
    }
}

std::string_view FormatName(FileFormat format) {
    return RowOf(format).name;
}
bool CanRead(FileFormat format) {
    // The null reader of a row is the one record of a format that cannot be read, and ReadAs tests
    // the same pointer, so the two cannot disagree.
    return RowOf(format).read != nullptr;
}
bool CanWrite(FileFormat format) {
    return RowOf(format).write != nullptr;
}
bool LacksInverted(FileFormat format) {
    return !RowOf(format).can.holdsInverted;
}

// The names come in the table's order with the separator only between them, as in "bin, hex, bas",
// and the result is empty when no row has the property. As property is a plain function pointer, a
// lambda passed for it cannot capture anything.
std::string FormatNamesWhere(bool (*property)(const FormatRow& row), std::string_view separator) {
    std::string names;
    for (const FormatRow& row : kFormats) {
        if (property(row)) {
            names += (names.empty() ? "" : std::string(separator)) + std::string(row.name);
        }
    }
    return names;
}

}  // namespace glyph
