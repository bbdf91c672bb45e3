// The language is told from the listing's own marks (Pascal's array … of, C's braces,
// BASIC's DATA, assembly's dw), since each has its own comments and number notation;
// only the numbers in its lists are words, so array sizes, line numbers and the
// hot spot's constants are never taken for them (the hot spot is read from those
// constants where glyphconv wrote them).
#include "formats/listings/word_listing_reader.h"
#include "model/big_endian.h"

#include "formats/classic/classic_pointer_readers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace glyph {

namespace {

enum class Language { C, Pascal, Basic, Assembly };

// The characters between a list's numbers. Tested one character at a time, as a switch
// does it, rather than by searching the set for each character, which on a 16 MB
// listing costs many times the listing's reading.
bool IsSeparator(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
        case ',':
        case '{':
        case '}':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

// ASCII's letters only, as every listing's keywords and digits are ASCII. Eight bytes
// are lowered at once, as the optimiser does not widen a byte loop at the build's
// level: in each byte below 0x80, adding 0x80 - 'A' sets the top bit from 'A' up and
// adding 0x7F - 'Z' sets it past 'Z', so their difference marks the capitals, whose
// 0x20 bit is then set. A 16 MB listing is lowered in a few milliseconds.
// The text is lowered a block at a time into a buffer that is then appended, so that
// each byte is read once and written once.
std::string Lower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    constexpr uint64_t kEach = 0x0101010101010101u;
    std::array<char, 4096> block{};
    size_t i = 0;
    while (i + 8 <= text.size()) {
        size_t filled = 0;
        for (; filled + 8 <= block.size() && i + 8 <= text.size(); filled += 8, i += 8) {
            uint64_t bytes = 0;
            std::memcpy(&bytes, text.data() + i, 8);
            const uint64_t low = bytes & (0x7F * kEach);
            const uint64_t fromA = low + (0x80 - 'A') * kEach;
            const uint64_t pastZ = low + (0x7F - 'Z') * kEach;
            const uint64_t capitals = (fromA ^ pastZ) & ~bytes & (0x80 * kEach);
            bytes |= capitals >> 2;
            std::memcpy(block.data() + filled, &bytes, 8);
        }
        lower.append(block.data(), filled);
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    }
    return lower;
}

// Where word next occurs in text at or after from. A listing's keywords share their
// first letters with every line ("data" and "dw" both begin with the d of the other),
// so a search by first character stops on every line; memmem skips by pairs of
// characters and passes over most of the text unread.
size_t Find(std::string_view text, std::string_view word, size_t from = 0) {
    if (from >= text.size()) {
        return std::string_view::npos;
    }
    const void* found = memmem(text.data() + from, text.size() - from, word.data(), word.size());
    return found == nullptr ? std::string_view::npos
                            : static_cast<size_t>(static_cast<const char*>(found) - text.data());
}

bool HasWord(const std::string& lower, std::string_view word) {
    for (size_t at = Find(lower, word); at != std::string::npos; at = Find(lower, word, at + 1)) {
        const bool startOk = at == 0 || !std::isalnum(static_cast<unsigned char>(lower[at - 1]));
        const size_t end = at + word.size();
        const bool endOk =
            end >= lower.size() || !std::isalnum(static_cast<unsigned char>(lower[end]));
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

// Whether a line begins (after its line number, if any) with a BASIC DATA statement; a
// "data" elsewhere, as in a comment naming data/gallery/ARROW.BIN, is none.
bool HasDataStatement(const std::string& lower) {
    // Each "data" is checked by looking back to its line's start, so that a listing of
    // any other language costs one search.
    for (size_t at = Find(lower, "data"); at != std::string::npos;
         at = Find(lower, "data", at + 1)) {
        if (at + 4 < lower.size() && std::isalnum(static_cast<unsigned char>(lower[at + 4]))) {
            continue;
        }
        size_t before = at;
        while (before > 0 && (lower[before - 1] == ' ' || lower[before - 1] == '\t')) {
            --before;
        }
        while (before > 0 && std::isdigit(static_cast<unsigned char>(lower[before - 1]))) {
            --before;
        }
        while (before > 0 && (lower[before - 1] == ' ' || lower[before - 1] == '\t')) {
            --before;
        }
        if (before == 0 || lower[before - 1] == '\n') {
            return true;
        }
    }
    return false;
}

std::optional<Language> LanguageOf(const std::string& lower) {
    if (Find(lower, "array") != std::string::npos && HasWord(lower, "of")) {
        return Language::Pascal;
    }
    if (lower.find('{') != std::string::npos && lower.find('}') != std::string::npos) {
        return Language::C;
    }
    if (HasDataStatement(lower)) {
        return Language::Basic;
    }
    if (HasWord(lower, "dw") || HasWord(lower, "dc.w") ||
        Find(lower, ".word") != std::string::npos) {
        return Language::Assembly;
    }
    return std::nullopt;
}

// The text with its comments blanked (line ends kept), in place, so that a large
// listing is held once.
std::string WithoutComments(std::string text, Language language) {
    auto blank = [&text](size_t from, size_t to) {
        for (size_t i = from; i < std::min(to, text.size()); ++i) {
            text[i] = text[i] == '\n' ? '\n' : ' ';
        }
    };
    auto toLineEnd = [&text](size_t at) {
        const size_t end = text.find('\n', at);
        return end == std::string::npos ? text.size() : end;
    };
    // Only the characters that can begin a comment in the language are looked at.
    const std::string_view starts = language == Language::Basic      ? "'r"
                                    : language == Language::Assembly ? ";"
                                    : language == Language::C        ? "/"
                                                                     : "/({";
    // Each of them is found by its own search, which passes a stretch without one far
    // faster than a look at every character; the nearest is taken each time.
    std::array<size_t, 3> next{};
    for (size_t k = 0; k < starts.size(); ++k) {
        next[k] = text.find(starts[k]);
    }
    for (size_t i = 0;; ++i) {
        size_t nearest = std::string::npos;
        for (size_t k = 0; k < starts.size(); ++k) {
            if (next[k] != std::string::npos && next[k] < i) {
                next[k] = text.find(starts[k], i);
            }
            nearest = std::min(nearest, next[k]);
        }
        if (nearest == std::string::npos) {
            break;
        }
        i = nearest;
        const std::string_view rest = std::string_view(text).substr(i);
        // A comment that runs to the end of its line: // in C and Pascal, ; in assembly,
        // ' or REM in BASIC.
        const bool basicRemark =
            language == Language::Basic &&
            (rest.starts_with("'") ||
             (rest.starts_with("rem") &&
              (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))));
        const bool lineComment =
            ((language == Language::C || language == Language::Pascal) && rest.starts_with("//")) ||
            (language == Language::Assembly && rest.starts_with(";")) || basicRemark;
        if (lineComment) {
            blank(i, toLineEnd(i));
        } else if (language == Language::C && rest.starts_with("/*")) {
            const size_t end = text.find("*/", i + 2);
            blank(i, end == std::string::npos ? text.size() : end + 2);
        } else if (language == Language::Pascal && rest.starts_with("(*")) {
            const size_t end = text.find("*)", i + 2);
            blank(i, end == std::string::npos ? text.size() : end + 2);
        } else if (language == Language::Pascal && rest.starts_with("{")) {
            const size_t end = text.find('}', i + 1);
            blank(i, end == std::string::npos ? text.size() : end + 1);
        }
    }
    return text;
}

// Whether text holds word at at, compared a character at a time: a keyword is a few
// characters, and a library comparison's call for each would cost more.
bool SameText(std::string_view text, size_t at, std::string_view word) {
    if (at + word.size() > text.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (text[at + i] != word[i]) {
            return false;
        }
    }
    return true;
}

// Hands each stretch of text that holds words (each list of the language) to take, in
// the text's order, until take returns false. Each list is found in one pass over the
// text, and a keyword inside a list already taken starts none of its own, so that a
// listing of any size costs time in proportion to it and no list is held.
template <typename Take>
void ForEachList(const std::string& text, Language language, Take take) {
    const std::string_view all(text);
    // The first list that opens at or after from, up to the bracket that closes it;
    // brackets inside (an array of arrays) only separate numbers.
    // Each list after the last, until take has what it needs.
    auto outermost = [&](size_t from, char open, char close) {
        while (true) {
            const size_t at = all.find(open, from);
            int depth = 0;
            size_t i = at;
            for (; i != std::string_view::npos && i < all.size(); ++i) {
                depth += all[i] == open ? 1 : all[i] == close ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            if (i == std::string_view::npos || i >= all.size() ||
                !take(all.substr(at + 1, i - at - 1))) {
                return;
            }
            from = i + 1;
        }
    };
    // Each list runs from its keyword to its line's end (or a BASIC statement's ':').
    // The text is read once, a byte at a time: a keyword can begin only where a word
    // does, and a list's end is the next line end, both found without a search per line,
    // whose call costs more than a short line's reading.
    auto afterKeywords = [&](std::initializer_list<std::string_view> keywords, bool statementEnds) {
        std::array<bool, 256> beginsKeyword{};
        for (const std::string_view keyword : keywords) {
            beginsKeyword[static_cast<unsigned char>(keyword[0])] = true;
        }
        // ASCII's letters and digits, as std::isalnum is in the C locale, compared here
        // rather than called for, since a listing of short lines asks on every line.
        auto isAlnum = [](char c) {
            const auto letter = static_cast<unsigned char>(c | 0x20);
            return (c >= '0' && c <= '9') || (letter >= 'a' && letter <= 'z');
        };
        size_t at = 0;
        while (at < all.size()) {
            if (!beginsKeyword[static_cast<unsigned char>(all[at])] ||
                (at > 0 && isAlnum(all[at - 1]))) {
                ++at;
                continue;
            }
            size_t end = std::string_view::npos;
            for (const std::string_view keyword : keywords) {
                const size_t after = at + keyword.size();
                if (SameText(all, at, keyword) && (after >= all.size() || !isAlnum(all[after]))) {
                    end = after;
                    break;
                }
            }
            if (end == std::string_view::npos) {
                ++at;
                continue;
            }
            size_t stop = end;
            while (stop < all.size() && all[stop] != '\n' && !(statementEnds && all[stop] == ':')) {
                ++stop;
            }
            if (!take(all.substr(end, stop - end))) {
                return;
            }
            at = stop;
        }
    };
    switch (language) {
        case Language::C:
            outermost(0, '{', '}');
            break;
        case Language::Pascal:
            // The array's values follow its "=", in parentheses.
            if (const size_t equals = all.find('='); equals != std::string_view::npos) {
                outermost(equals, '(', ')');
            }
            break;
        case Language::Basic:
            afterKeywords({"data"}, true);
            break;
        case Language::Assembly:
            afterKeywords({"dw", "dc.w", ".word"}, false);
            break;
    }
}

// Whether the first list is declared as 8-bit values (SDL's Uint8 cursor data, a C char
// array, Pascal's array of Byte): bytes are not the driver's 16-bit words, and 32 of
// them read as words would be a wrong pointer.
bool DeclaredAsBytes(const std::string& code, Language language) {
    size_t open = std::string::npos;
    if (language == Language::C) {
        open = code.find('{');
    } else if (language == Language::Pascal) {
        const size_t equals = code.find('=');
        open = equals == std::string::npos ? equals : code.find('(', equals);
    }
    if (open == std::string::npos || open == 0) {
        return false;
    }
    const size_t before = code.find_last_of(";}", open - 1);
    const std::string declaration =
        code.substr(before == std::string::npos ? 0 : before + 1,
                    open - (before == std::string::npos ? 0 : before + 1));
    // Whole identifiers only, '_' inside one: "hand_char" or "cursor_u8_free" name a list,
    // and its type is another word.
    constexpr std::string_view kByteTypes[] = {"uint8", "uint8_t", "int8_t", "u8",    "s8",
                                               "byte",  "char",    "guint8", "gint8", "guchar",
                                               "gchar", "glubyte", "glbyte", "sint8", "uchar"};
    size_t at = 0;
    while (at < declaration.size()) {
        const auto isName = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
        };
        if (!isName(declaration[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < declaration.size() && isName(declaration[end])) {
            ++end;
        }
        const std::string_view word = std::string_view(declaration).substr(at, end - at);
        for (const std::string_view type : kByteTypes) {
            if (word == type) {
                return true;
            }
        }
        at = end;
    }
    return false;
}

// One number in the language's notation, two's complement for a negative one; nothing
// for a token that is not a number of 16 bits.
std::optional<uint16_t> Number(std::string_view token, Language language) {
    const bool negative = token.starts_with('-');
    token.remove_prefix(negative ? 1 : 0);
    int base = 10;
    if (token.starts_with("0x") || token.starts_with("&h")) {
        base = 16;
        token.remove_prefix(2);
    } else if (token.starts_with("$")) {
        base = 16;
        token.remove_prefix(1);
    } else if (token.starts_with("&o")) {
        base = 8;
        token.remove_prefix(2);
    } else if (language == Language::Assembly && token.size() > 1 && token.ends_with('h')) {
        // Before 0b, since 0b3ffh is hexadecimal.
        base = 16;
        token.remove_suffix(1);
    } else if (token.starts_with("0b") && language == Language::Assembly) {
        base = 2;
        token.remove_prefix(2);
    } else if (language == Language::Assembly && token.size() > 1 && token.ends_with('b') &&
               token.find_first_not_of("01b") == std::string_view::npos) {
        base = 2;
        token.remove_suffix(1);
    } else if (language == Language::C && token.size() > 1 && token.starts_with('0')) {
        base = 8;
    }
    // The suffixes are told by a comparison each: a search of "ul%&" for every number
    // of a 16 MB listing costs more than reading it.
    auto isSuffix = [](char c) { return c == 'u' || c == 'l' || c == '%' || c == '&'; };
    while (!token.empty() && isSuffix(token.back()) &&
           !(base == 16 && language != Language::C && token.back() == 'u')) {
        token.remove_suffix(1);
    }
    if (token.empty()) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (const char c : token) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : c >= 'a' && c <= 'f'                      ? c - 'a' + 10
                                                                      : 99;
        if (digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
        if (value > 0xFFFF) {
            return std::nullopt;
        }
    }
    if (negative && value > 0x8000) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(negative ? 0x10000u - value : value);
}

uint16_t Reversed(uint16_t word) {
    uint16_t reversed = 0;
    for (int bit = 0; bit < 16; ++bit) {
        reversed = static_cast<uint16_t>(reversed | (((word >> bit) & 1u) << (15 - bit)));
    }
    return reversed;
}

int Ones(const uint16_t* words) {
    int ones = 0;
    for (int i = 0; i < 16; ++i) {
        ones += std::popcount(static_cast<unsigned>(words[i]));
    }
    return ones;
}

}  // namespace

// The values of the constants whose names end in suffix ("_hot_x"), in their order,
// as glyphconv writes them beside the words: "NAME_HOT_X equ 7" in assembly,
// "NAME_HOT_X = 7;" in Pascal and FreeBASIC's Const; one for each pointer of a set.
// Only constants that hold a number of 0 to 15 count.
std::vector<int> ListedConstants(const std::string& code, std::string_view suffix) {
    std::vector<int> values;
    for (size_t at = code.find(suffix); at != std::string::npos;
         at = code.find(suffix, at + suffix.size())) {
        size_t next = at + suffix.size();
        if (next < code.size() &&
            (std::isalnum(static_cast<unsigned char>(code[next])) != 0 || code[next] == '_')) {
            continue;
        }
        next = code.find_first_not_of(" \t", next);
        if (next == std::string::npos) {
            break;
        }
        if (code.compare(next, 3, "equ") == 0) {
            next += 3;
        } else if (code[next] == '=') {
            next += 1;
        } else {
            continue;
        }
        next = code.find_first_not_of(" \t", next);
        int value = 0;
        size_t digits = 0;
        while (next != std::string::npos && next < code.size() &&
               std::isdigit(static_cast<unsigned char>(code[next])) != 0 && digits < 3) {
            value = value * 10 + (code[next] - '0');
            ++next;
            ++digits;
        }
        if (digits > 0 && value <= 15) {
            values.push_back(value);
        }
    }
    return values;
}

bool LooksLikeWordListing(std::string_view text) {
    return LanguageOf(Lower(text)).has_value();
}

ReadResult ReadWordListing(std::string_view text, const std::string& name,
                           const ImportOptions& options) {
    std::string lower = Lower(text);
    const std::optional<Language> language = LanguageOf(lower);
    if (!language) {
        return ReadFailure(name +
                           ": a listing of words needs a C { } or Pascal ( ) list, BASIC DATA or "
                           "assembly dw lines");
    }
    const std::string code = WithoutComments(std::move(lower), *language);
    if (DeclaredAsBytes(code, *language)) {
        return ReadFailure(name +
                           ": a listing of bytes (its list is declared as 8-bit values); a "
                           "pointer is 32 words of 16 bits");
    }
    // Only the first words are kept (a set's first pointer, and a BASIC program's hot
    // spot before it); the others are checked and counted.
    constexpr size_t kWordsKept = 37;
    std::vector<uint16_t> words;
    size_t wordCount = 0;
    std::optional<size_t> firstListSize;
    size_t listCount = 0;
    // A C or Pascal file's lists are taken until they hold a pointer: the first of 32
    // words alone, or two of 16 (the screen mask, then the cursor mask, as emulators and
    // DOS programs keep their default pointer).
    const bool bracketed = *language == Language::C || *language == Language::Pascal;
    std::optional<std::string> refusal;
    ForEachList(code, *language, [&](std::string_view list) {
        size_t at = 0;
        size_t listSize = 0;
        while (at < list.size()) {
            size_t start = at;
            while (start < list.size() && IsSeparator(list[start])) {
                ++start;
            }
            if (start == list.size()) {
                break;
            }
            size_t end = start;
            while (end < list.size() && !IsSeparator(list[end])) {
                ++end;
            }
            const std::string_view token = list.substr(start, end - start);
            at = end;
            // A "_" that ends its line continues a BASIC statement on the next, as in
            // FreeBASIC's { _ ... } lists, which are told as C by their braces.
            if (token == "_") {
                const size_t after = list.find_first_not_of(" \t\r", end);
                if (after == std::string_view::npos || list[after] == '\n') {
                    continue;
                }
            }
            const std::optional<uint16_t> word = Number(token, *language);
            if (!word) {
                refusal = name + ": a listing of words: \"" + std::string(token.substr(0, 20)) +
                          "\" in its list is not a 16-bit number";
                return false;
            }
            if (words.size() < kWordsKept) {
                words.push_back(*word);
            }
            ++wordCount;
            ++listSize;
        }
        firstListSize = firstListSize.value_or(listSize);
        ++listCount;
        return !bracketed || wordCount < 32;
    });
    if (options.cost) {
        options.cost->valuesKept += words.size();
    }
    if (refusal) {
        return ReadFailure(*refusal);
    }
    // A GEM mouse form kept as a C initializer: hot spot, one plane, the two colours,
    // then 16 mask and 16 data words.
    if (wordCount == 37 && words[0] <= 15 && words[1] <= 15 && words[2] == 1 && words[3] <= 1 &&
        words[4] <= 1) {
        std::string form;
        for (const uint16_t word : words) {
            PutBig16(form, word);
        }
        ReadResult gem = ReadGemMouseForm(form, name, options);
        if (gem.image) {
            gem.warnings.insert(gem.warnings.begin(),
                                {name + ": 37 words read as a GEM mouse form (hot spot, planes, "
                                        "colours, 16 mask and 16 data words)"});
        }
        return gem;
    }
    // A program that READs the hot spot before the words, as glyphconv's GW-BASIC one
    // does, has a first DATA statement of two values from 0 to 15, then the 32 words.
    std::optional<std::pair<int, int>> readHotSpot;
    if (*language == Language::Basic && wordCount == 34 && firstListSize == 2 && words[0] <= 15 &&
        words[1] <= 15) {
        readHotSpot = std::pair{int{words[0]}, int{words[1]}};
        words.erase(words.begin(), words.begin() + 2);
        wordCount -= 2;
    }
    // glyphconv's own files keep each pointer's hot spot in two constants beside its
    // words, so a file of several pointers (a set) has several; its first pointer is
    // read, and the warning says so. A C or Pascal file's first list is that pointer's,
    // assembly's lists are every pointer's words one after another.
    const std::vector<int> hotXs = ListedConstants(code, "_hot_x");
    const std::vector<int> hotYs = ListedConstants(code, "_hot_y");
    const size_t pointers = std::max<size_t>(1, std::min(hotXs.size(), hotYs.size()));
    if (pointers > 1 && wordCount == 32 * pointers) {
        words.resize(32);
        wordCount = 32;
    }
    if (wordCount != 32) {
        return ReadFailure(name + ": a listing of " + std::to_string(wordCount) +
                           " words; a pointer is 32 (16 screen-mask and 16 cursor-mask words)");
    }
    if (options.leastSignificantBitFirst) {
        std::transform(words.begin(), words.end(), words.begin(), Reversed);
    }
    ReadResult result;
    if (bracketed && listCount == 2 && firstListSize == 16) {
        result.warnings.push_back(
            {name + ": two lists of 16 words; read as the one listing of 32 they make"});
    }
    if (pointers > 1) {
        result.warnings.push_back(
            {name + ": a set of " + std::to_string(pointers) + " pointers; took the first"});
    }
    // A pointer's transparent area sets the screen mask and clears the cursor mask, so
    // the screen mask is the half with more bits set; a margin keeps a near tie from
    // being guessed. A file with glyphconv's hot spot beside the words has the order
    // glyphconv writes, the screen mask first, whatever its bits.
    const bool ownLayout = (!hotXs.empty() && !hotYs.empty()) || readHotSpot.has_value();
    const int first = Ones(words.data());
    const int second = Ones(words.data() + 16);
    WordOrder order = WordOrder::ScreenFirst;
    if (options.order) {
        order = *options.order;
    } else if (ownLayout || first >= second + 16) {
        order = WordOrder::ScreenFirst;
    } else if (second >= first + 16) {
        order = WordOrder::CursorFirst;
        result.warnings.push_back({name +
                                   ": the cursor mask comes first in the listing (its second 16 "
                                   "words have more bits set); read in that order"});
    } else {
        return ReadFailure(name + ": a listing whose two halves set " + std::to_string(first) +
                               " and " + std::to_string(second) +
                               " bits, too close to tell the screen mask from the cursor mask",
                           ReadAdvice::NameOrder);
    }
    PointerImage image = PointerImage::Blank();
    for (int i = 0; i < 32; ++i) {
        const int source = order == WordOrder::ScreenFirst ? i : (i + 16) % 32;
        image.SetMaskRow(i + 1, static_cast<uint16_t>(words[static_cast<size_t>(source)]));
    }
    // glyphconv's own files hold the hot spot; a listing from elsewhere has none.
    if (!hotXs.empty() && !hotYs.empty()) {
        image.hotSpot = {static_cast<int16_t>(hotXs.front()), static_cast<int16_t>(hotYs.front())};
    } else if (readHotSpot) {
        image.hotSpot = {static_cast<int16_t>(readHotSpot->first),
                         static_cast<int16_t>(readHotSpot->second)};
    } else if (!options.hotSpot) {
        result.warnings.push_back(
            {name + ": a listing of words holds no hot spot; took 1, 1", ReadAdvice::GiveHotSpot});
    }
    result.image = image;
    return result;
}

}  // namespace glyph
