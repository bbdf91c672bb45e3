// The tokens of C source as a compiler's first phase sees them, for the readers of C
// headers and X bitmaps: comments and string literals are skipped, numbers are valued.
#pragma once

#include <cstdint>
#include <string_view>

namespace glyph {

struct CToken {
    enum class Kind { Identifier, Number, Punctuator, End, Bad };
    Kind kind = Kind::End;
    std::string_view text;
    uint64_t value = 0;  // for a Number; values past 32 bits are held as 2^32
    int line = 1;
};

// Scans one token at a time, so that memory stays the same whatever the input's size.
class CScanner {
  public:
    explicit CScanner(std::string_view text) : text_(text) {}
    CToken Next();

  private:
    bool SkipSpaceAndComments();  // false on a comment that never ends
    CToken Number(size_t start);

    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
};

// The text of an identifier ends with suffix: the X bitmap and header defines are
// named NAME_width, NAME_HOT_X and so on.
inline bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace glyph
