// The defines of an X bitmap as Xlib's reader takes them, for its reader and its detection.
#pragma once

#include <string>
#include <string_view>

#include "formats/c_source/c_scanner.h"

namespace glyph {

// A #define's name, read as Xlib reads it ("#define %s %d"): every token up to the
// first blank, so that Ghostscript's "gs_t.xbm_width" is one name and not a C one.
struct DefineName {
    std::string text;  // empty when the directive has no name
    int line = 1;
    CToken next;  // the first token after the name: its value, normally
};

// Reads the name that follows "#define" in scanner.
DefineName ReadDefineName(CScanner& scanner);

enum class XBitmapDefine { Width, Height, HotX, HotY, Other };

// What a define means to Xlib: the word after the name's last underscore is "width" or
// "height" (or the whole name, when it has none), and a name ending in x_hot or y_hot
// is the hot spot's.
XBitmapDefine XBitmapDefineOf(std::string_view name);

}  // namespace glyph
