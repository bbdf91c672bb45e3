// Integer literals follow C's rules: 0x hexadecimal, a leading 0 octal, otherwise
// decimal, with any of the u and l suffixes; a digit the base does not have is an error.
#include "files/import/c_scanner.h"

#include <cctype>

namespace glyph {

namespace {

// Turns C source text into tokens, one for each call of Next, which passes over white space and
// comments and then picks the token's kind from its first character. A digit hands over to Number.
// The methods share at_, the read position, and line_, which only SkipSpaceAndComments advances.
// Token texts are views that copy nothing, so the scanned text must outlive the tokens.
constexpr uint64_t kValueCap = uint64_t{1} << 32;

bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifierPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    // 99 is above either base, so a character that is no digit fails the same check in Number as a
    // digit too large for the base.
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : 99;
}

}  // namespace

bool CScanner::SkipSpaceAndComments() {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == '\n') {
            ++line_;
            ++at_;
        } else if (std::isspace(static_cast<unsigned char>(c)) || c == '\\') {
            ++at_;  // a backslash only joins lines here
        } else if (text_.substr(at_, 2) == "/*") {
            const size_t end = text_.find("*/", at_ + 2);
            if (end == std::string_view::npos) {
                // With the position at the end, the call of Next after the Bad token returns End
                // instead of finding the same comment again.
                at_ = text_.size();
                return false;
            }
            for (size_t i = at_; i < end; ++i) {
                line_ += text_[i] == '\n' ? 1 : 0;
            }
            at_ = end + 2;
        } else if (text_.substr(at_, 2) == "//") {
            const size_t end = text_.find('\n', at_);
            // Stops on the line feed, not behind it, so that the loop above counts the line.
            at_ = end == std::string_view::npos ? text_.size() : end;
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
    // The whole run of letters and digits is one token, so "12ab" is a single Bad token and not a
    // number followed by a name.
    size_t end = digits;
    while (end < text_.size() && IsIdentifierPart(text_[end])) {
        ++end;
    }
    // Suffix letters are stripped from the back: "0x10UL" leaves the digits "10", which give 16.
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
        // Capping after every digit keeps the next product far below the 64-bit limit, however
        // long the number is.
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
    if (std::isdigit(static_cast<unsigned char>(c))) {
        return Number(start);
    }
    if (c == '"' || c == '\'') {
        // A literal is one token; its contents are never words or numbers.
        ++at_;
        while (at_ < text_.size() && text_[at_] != c && text_[at_] != '\n') {
            // A backslash takes the next character with it, so an escaped quote does not close the
            // literal. The step can pass the end of the text, which is why the size is checked
            // again below.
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
