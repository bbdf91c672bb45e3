// The formats, one row each: the name and extensions they are known by, how their
// content is recognised, their reader and writer, what they can hold and the line of
// help that describes them. The editor's load and save and glyphconv reach a format
// only through here; glyphconv's usage, its refusals, the completion, the man page's
// table and the fuzzer's list are made from (or checked against) these rows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/conversion_result.h"
#include "formats/import_options.h"
#include "formats/output_file.h"

namespace glyph {

enum class FileFormat {
    Binary,
    Hexadecimal,
    BasicData,
    WindowsCursor,
    CHeader,
    XBitmap,
    Xcursor,
    Png,
    NasmSource,
    // Program source for today's DOS toolchains and libraries; written only.
    FreeBasic,
    Pascal,
    Qb64,
    GwBasic,
    DosProgram,
    Sdl,
    // The other systems' 16 x 16 two-plane pointers, both ways.
    MacCursor,
    GemMouseForm,
    AmigaPointer,
    // 32 words pasted from any program's source; read only.
    WordListing,
    // A Windows animated cursor; read as the frame it shows first.
    AnimatedCursor,
    // C source for Allegro 4's mouse sprite; written only.
    Allegro4,
};

// What one write makes. A format that holds an animation takes every frame in order
// with how long each shows; the others take image alone.
struct WriteRequest {
    const PointerImage& image;     // already without INVERTED pixels for a target that lacks them
    const std::string& output;     // the output path, "-" for standard output
    const std::string& inputName;  // for the files that say what they were made from
    int scale = 1;                 // a PNG's pixel size
    std::span<const PointerImage> frames = {};  // empty for one image
    int delay_ms = 0;                           // with frames: how long each shows
};

using ReadFunction = ReadResult (*)(std::string_view bytes, const std::string& name,
                                    const ImportOptions& options);
// The files to write, or nothing with error set.
using WriteFunction = std::optional<std::vector<OutputFile>> (*)(const WriteRequest& request,
                                                                 std::string& error);
// Whether bytes are this format's; the rows are tried in their content order.
using ContentTest = bool (*)(std::string_view bytes);

struct FormatCapabilities {
    bool picture = false;        // pixels of any size, which may be cut or scaled to 16 x 16
    bool severalSizes = false;   // one file holds images of several sizes
    bool sets = false;           // one file holds several named pointers
    bool animation = false;      // one file holds frames shown in turn
    bool holdsInverted = false;  // a pixel can invert the screen under it
    bool holdsHotSpot = false;   // the file says where the hot spot is
    // Source whose language takes names that differ only in case as one name.
    bool namesIgnoreCase = false;
};

// Why a file of the format cannot have the name it was given, or nothing when it can.
using NameRefusal = std::optional<std::string> (*)(const std::string& identifier);

struct FormatRow {
    FileFormat format;
    std::string_view name;     // what --from and --to take, and the extension written
    std::string_view aliases;  // other names and extensions, separated by spaces
    int contentOrder;          // 0: never told from content; lower ones are tried first
    ContentTest looksLike;
    ReadFunction read;    // nullptr: written only
    WriteFunction write;  // nullptr: read only
    FormatCapabilities can;
    std::string_view help;  // one line: what the format is
    // For a source file named after its identifier: the names its language refuses.
    NameRefusal refusesName = nullptr;
};

std::span<const FormatRow> Formats();
const FormatRow& RowOf(FileFormat format);

std::optional<FileFormat> FormatNamed(std::string_view name);  // "bin", "hex", ...
std::optional<FileFormat> FormatOfPath(const std::string& path);
// Recognises the formats that can be read; nothing for anything else.
std::optional<FileFormat> FormatOfContent(std::string_view bytes);
std::string_view FormatName(FileFormat format);
bool CanRead(FileFormat format);
bool CanWrite(FileFormat format);
// Targets without an INVERTED pen, which need an approximation.
bool LacksInverted(FileFormat format);
// The names of the formats that have the property, in the rows' order: "bin, hex, ...".
std::string FormatNamesWhere(bool (*property)(const FormatRow& row), std::string_view separator);

}  // namespace glyph
