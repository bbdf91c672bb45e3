// Integer literals follow C's rules: 0x hexadecimal, a leading 0 octal, otherwise
// decimal, with any of the u and l suffixes; a digit the base does not have is an error.
#include "formats/c_source/c_scanner.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace glyph {

namespace {

constexpr uint64_t kValueCap = uint64_t{1} << 32;

// Plain comparisons rather than the <cctype> calls, which consult the locale for every
// character: a file may hold 16 MB of one class, and this loop is all its cost.
constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool IsIdentifierStart(char c) {
    return IsLetter(c);
}

constexpr bool IsIdentifierPart(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

// The blanks of the C locale, and the backslash, which only joins lines here.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\\';
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : 99;
}

}  // namespace

std::string ShownSource(std::string_view text, size_t most) {
    std::string shown(text.substr(0, most));
    for (char& c : shown) {
        if (!std::isprint(static_cast<unsigned char>(c))) {
            c = '?';
        }
    }
    return text.size() > most ? shown + "..." : shown;
}

bool CScanner::SkipSpaceAndComments() {
    const size_t size = text_.size();
    while (at_ < size) {
        const char c = text_[at_];
        if (c == '\n') {
            ++line_;
            ++at_;
        } else if (IsBlank(c)) {
            ++at_;
        } else if (c == '/' && at_ + 1 < size && text_[at_ + 1] == '*') {
            const size_t end = text_.find("*/", at_ + 2);
            if (end == std::string_view::npos) {
                at_ = size;
                return false;
            }
            line_ +=
                static_cast<int>(std::count(text_.begin() + static_cast<ptrdiff_t>(at_),
                                            text_.begin() + static_cast<ptrdiff_t>(end), '\n'));
            at_ = end + 2;
        } else if (c == '/' && at_ + 1 < size && text_[at_ + 1] == '/') {
            const size_t end = text_.find('\n', at_);
            at_ = end == std::string_view::npos ? size : end;
        } else {
            return true;
        }
    }
    return true;
}

CToken CScanner::Number(size_t start) {
    int base = 10;
    size_t digits = start;
    if (text_.substr(start, 2) == "0x" || text_.substr(start, 2) == "0X") {
        base = 16;
        digits = start + 2;
    } else if (text_[start] == '0') {
        base = 8;
    }
    size_t end = digits;
    while (end < text_.size() && IsIdentifierPart(text_[end])) {
        ++end;
    }
    size_t suffix = end;
    while (suffix > digits &&
           std::string_view("uUlL").find(text_[suffix - 1]) != std::string_view::npos) {
        --suffix;
    }
    CToken token{CToken::Kind::Number, text_.substr(start, end - start), 0, line_};
    if (suffix == digits && base == 16) {
        token.kind = CToken::Kind::Bad;
    }
    for (size_t i = digits; i < suffix; ++i) {
        const int digit = DigitValue(text_[i]);
        if (digit >= base) {
            token.kind = CToken::Kind::Bad;
            break;
        }
        token.value = token.value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        if (token.value > kValueCap) {
            token.value = kValueCap;
        }
    }
    // X bitmaps name their arrays after their files, and Xlib reads "1x1_bits" as a
    // name: so does this scanner, since no number has an underscore.
    if (token.kind == CToken::Kind::Bad && token.text.find('_') != std::string_view::npos) {
        token.kind = CToken::Kind::Identifier;
    }
    at_ = end;
    return token;
}

CToken CScanner::Next() {
    ++tokensRead_;
    if (!SkipSpaceAndComments()) {
        return {CToken::Kind::Bad, "/*", 0, line_};
    }
    if (at_ >= text_.size()) {
        return {CToken::Kind::End, {}, 0, line_};
    }
    const size_t start = at_;
    const char c = text_[at_];
    if (IsIdentifierStart(c)) {
        while (at_ < text_.size() && IsIdentifierPart(text_[at_])) {
            ++at_;
        }
        return {CToken::Kind::Identifier, text_.substr(start, at_ - start), 0, line_};
    }
    if (c >= '0' && c <= '9') {
        return Number(start);
    }
    if (c == '"' || c == '\'') {
        // A literal is one token; its contents are never words or numbers.
        ++at_;
        while (at_ < text_.size() && text_[at_] != c && text_[at_] != '\n') {
            at_ += text_[at_] == '\\' ? 2 : 1;
        }
        if (at_ >= text_.size() || text_[at_] != c) {
            return {CToken::Kind::Bad, text_.substr(start, 1), 0, line_};
        }
        ++at_;
        return {CToken::Kind::Punctuator, text_.substr(start, at_ - start), 0, line_};
    }
    ++at_;
    return {CToken::Kind::Punctuator, text_.substr(start, 1), 0, line_};
}

}  // namespace glyph
