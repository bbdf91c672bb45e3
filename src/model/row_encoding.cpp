// The row encoder walks right to left in groups of four, as the driver's words are
// laid out with the leftmost pixel in the most significant bit.
#include "model/row_encoding.h"

#include <array>

namespace glyph {

// Turns a row of mask characters into hexadecimal text, and such text into a signed word. For
// example, "1010011111111111" becomes "&HA7FF", which RowWord reads as 43007 - 65536 = -22529.
std::string EncodeRow(std::string_view row) {
    const size_t last = row.find_last_not_of(' ');
    // An all-blank row needs its own branch, as there is no first character to trim to; it encodes
    // as a bare "&H".
    if (last == std::string_view::npos) {
        row = {};
    } else {
        row = row.substr(0, last + 1);
        row.remove_prefix(row.find_first_not_of(' '));
    }

    // Positions run from 4 down to 1, so index 0 is only filler; the rightmost of a group weighs
    // 1.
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
            // Groups arrive from the right, so each digit goes in front. In "10110" the group
            // "0110" gives 6 and the leftover '1' adds no digit.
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
        // Masking keeps the last four digits: "12345" reads as 0x2345.
        value = ((value << 4) | digit) & 0xFFFFu;
    }
    // Subtracting first brings the value into int16_t's range before the cast: 65535 becomes -1.
    return static_cast<int16_t>(value >= 32768u ? static_cast<int32_t>(value) - 65536
                                                : static_cast<int32_t>(value));
}

std::string EncodeMaskRow(const MaskRows& rows, int i) {
    return EncodeRow(rows.Row(i));
}

}  // namespace glyph
