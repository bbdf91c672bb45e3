// Mask rows as text. The row encoder walks right to left in groups of four, as the
// driver's words are laid out with the leftmost pixel in the most significant bit.
#include "formats/editor/row_encoding.h"

#include <array>

namespace glyph {

std::string MaskRowText(uint16_t bits) {
    std::string text(16, '0');
    // Column c tests bit 15 - c, so 0x8001 gives a '1' at each end and fourteen '0' between.
    for (size_t c = 0; c < text.size(); ++c) {
        if ((bits & (0x8000u >> c)) != 0) {
            text[c] = '1';
        }
    }
    return text;
}

std::optional<uint16_t> MaskRowBits(std::string_view text) {
    if (text.size() != 16) {
        return std::nullopt;
    }
    uint16_t bits = 0;
    for (char c : text) {
        if (c != '0' && c != '1') {
            return std::nullopt;
        }
        // Each step moves the earlier bits up one place, so after sixteen characters the first has
        // reached bit 15.
        bits = static_cast<uint16_t>((bits << 1) | (c == '1' ? 1u : 0u));
    }
    return bits;
}

std::string EncodeRow(std::string_view row) {
    const size_t last = row.find_last_not_of(' ');
    // An empty or all-blank row ends as a bare "&H". It needs its own branch because remove_prefix
    // must not be given npos.
    if (last == std::string_view::npos) {
        row = {};
    } else {
        row = row.substr(0, last + 1);
        row.remove_prefix(row.find_first_not_of(' '));
    }

    // Indexed by groupPosition, which runs from 4 down to 1, so the rightmost character of a group
    // weighs 1; index 0 is never read. "1010" adds 2, then 8, and gives 'A'.
    static constexpr std::array<int, 5> kWeight = {0, 8, 4, 2, 1};
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string digits;
    int groupPosition = 4;
    int groupSum = 0;
    for (size_t i = row.size(); i-- > 0;) {
        if (row[i] == '1') {
            groupSum += kWeight[static_cast<size_t>(groupPosition)];
        }
        if (--groupPosition == 0) {
            // Groups are finished from right to left, so each digit goes in front. One to three
            // characters left over at the left end give no digit: "11010" becomes "&HA".
            digits.insert(digits.begin(), kDigits[static_cast<size_t>(groupSum)]);
            groupPosition = 4;
            groupSum = 0;
        }
    }
    return "&H" + digits;
}

int16_t RowWord(std::string_view hexText) {
    if (hexText.substr(0, 2) == "&H") {
        hexText.remove_prefix(2);
    }
    uint32_t value = 0;
    for (char c : hexText) {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else {
            break;
        }
        // The mask keeps the last four digits of a longer text: "&H12345" reads as 0x2345.
        value = ((value << 4) | digit) & 0xFFFFu;
    }
    // Subtracting 65536 gives the upper half its sign: 0xFFFE is 65534 and becomes -2.
    return static_cast<int16_t>(value >= 32768u ? static_cast<int32_t>(value) - 65536
                                                : static_cast<int32_t>(value));
}

std::string EncodeMaskRow(const PointerImage& image, int i) {
    return EncodeRow(MaskRowText(image.MaskRow(i)));
}

}  // namespace glyph
