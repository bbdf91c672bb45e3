// Tokens that touch belong to one name: the scanner's tokens are views into the text,
// so two touch when one ends where the next begins.
#include "formats/x11/x_bitmap_defines.h"

namespace glyph {

DefineName ReadDefineName(CScanner& scanner) {
    DefineName name;
    CToken token = scanner.Next();
    if (token.kind == CToken::Kind::End || token.kind == CToken::Kind::Bad ||
        token.kind == CToken::Kind::Number) {
        name.next = token;
        return name;
    }
    name.line = token.line;
    const char* end = token.text.data();
    while (token.kind != CToken::Kind::End && token.kind != CToken::Kind::Bad &&
           token.line == name.line && token.text.data() == end && !token.text.starts_with('"')) {
        name.text += token.text;
        end = token.text.data() + token.text.size();
        token = scanner.Next();
    }
    name.next = token;
    return name;
}

XBitmapDefine XBitmapDefineOf(std::string_view name) {
    const size_t underscore = name.rfind('_');
    const std::string_view type =
        underscore == std::string_view::npos ? name : name.substr(underscore + 1);
    if (type == "width") {
        return XBitmapDefine::Width;
    }
    if (type == "height") {
        return XBitmapDefine::Height;
    }
    if (EndsWith(name, "x_hot")) {
        return XBitmapDefine::HotX;
    }
    if (EndsWith(name, "y_hot")) {
        return XBitmapDefine::HotY;
    }
    return XBitmapDefine::Other;
}

}  // namespace glyph
