// The tokens of C source as a compiler's first phase sees them, for the readers of C
// headers and X bitmaps: comments and string literals are skipped, numbers are valued.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
    // How many times Next was called: a reader that looks for one construct among
    // whatever else a file holds stops after kMostTokensBefore of them.
    [[nodiscard]] size_t TokensRead() const { return tokensRead_; }

  private:
    bool SkipSpaceAndComments();  // false on a comment that never ends
    CToken Number(size_t start);

    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
    size_t tokensRead_ = 0;
};

// A pointer's header or bitmap has a few dozen tokens before its list of values; a
// reader gives up after this many, so that a file of millions costs no more.
inline constexpr size_t kMostTokensBefore = 65536;

// The text of an identifier ends with suffix: the X bitmap and header defines are
// named NAME_width, NAME_HOT_X and so on.
inline bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Source text as a message quotes it: at most `most` characters, each that cannot be
// shown as '?', and "..." where it was cut, so that a message is one short line whatever
// the file holds. Names are given more room than values.
std::string ShownSource(std::string_view text, size_t most = 20);
inline constexpr size_t kMostNameShown = 64;

}  // namespace glyph
