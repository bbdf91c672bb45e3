// The formats glyphconv knows, by name, by file extension and by content.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

std::optional<FileFormat> FormatNamed(std::string_view name);  // "bin", "hex", ...
std::optional<FileFormat> FormatOfPath(const std::string& path);
// Recognises the formats that can be read; nothing for anything else.
std::optional<FileFormat> FormatOfContent(std::string_view bytes);
std::string_view FormatName(FileFormat format);
bool CanRead(FileFormat format);
// Targets without an INVERTED pen, which need an approximation.
bool LacksInverted(FileFormat format);

}  // namespace glyph
