// The reverse of the font's code page table, sorted once for a binary search: a
// listing of many non-ASCII names looks up every character of every name.
#include "platform/code_page_437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/font.h"

namespace glyph {

// Converts in both directions between UTF-8 bytes and code points, and from a code point to its
// code page 437 byte. A caller walks a string by calling NextUtf8Character until `at` reaches the
// size; `at` must be below the size on entry, because the lead byte is read unchecked. Each
// decoded character can then go to Cp437ByteOf, whose sorted table is the only state kept between
// calls.
char32_t NextUtf8Character(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    size_t extra = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, least = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    // `at` is already past the lead byte and so at most the size: the subtraction cannot wrap, and
    // the loop below stays inside the text.
    if (text.size() - at < extra) {
        return kReplacementCharacter;
    }
    for (size_t i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = code << 6 | (next & 0x3F);
    }
    // `least` rejects overlong forms: C0 80 decodes to 0, below 0x80.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return kReplacementCharacter;
    }
    at += extra;
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // For 0xE9 the two bytes are C3 (0xC0 | 3) and A9 (0x80 | 0x29).
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::optional<unsigned char> Cp437ByteOf(char32_t code) {
    using Entry = std::pair<char32_t, unsigned char>;
    // Built on first use and never changed afterwards.
    static const std::array<Entry, 255> kByCode = [] {
        std::array<Entry, 255> table{};
        for (size_t byte = 1; byte < 256; ++byte) {
            // Byte 0 is left out, so byte 1 sits at index 0.
            table[byte - 1] = {kCodePage437[byte], static_cast<unsigned char>(byte)};
        }
        // Sorted by code and then byte, so the first match is the lowest byte.
        std::sort(table.begin(), table.end());
        return table;
    }();
    // Stored bytes start at 1, so a probe with byte 0 sorts before every entry of the same code
    // and lands on the first.
    const auto found = std::lower_bound(kByCode.begin(), kByCode.end(), Entry{code, 0});
    if (found == kByCode.end() || found->first != code) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace glyph
