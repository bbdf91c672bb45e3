// A file name as it may stand inside a comment of generated program source.
#pragma once

#include <string>
#include <string_view>

namespace glyph {

// The name with every character that could end or escape a comment in any language
// glyphconv writes replaced by '?': control characters and line ends (which end a
// BASIC, nasm or // comment and start a statement), bytes that are no well-formed
// UTF-8, and the marks that open or close C's and Pascal's comments ("/*", "*/", "(*",
// "*)", "{" and "}": Free Pascal nests comments, and gcc's -Wall warns of a "/*"
// inside one). What is left is text, so the name says where a file came from and
// never becomes code.
std::string CommentSafe(std::string_view name);

}  // namespace glyph
