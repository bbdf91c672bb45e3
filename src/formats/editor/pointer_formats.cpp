// File contents for each format. Every line ends with CR LF; nothing follows the last.
#include "formats/editor/pointer_formats.h"

#include <algorithm>
#include <charconv>

#include "formats/editor/row_encoding.h"

namespace glyph {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The blank at the end belongs to the word: HotSpotLine puts x straight behind it, and
// ParseHotSpotLine strips exactly this length.
constexpr std::string_view kHotSpotWord = "HOTSPOT ";

// One decimal value 0-15 without sign or leading zero, up to the next blank or the end.
std::optional<int16_t> HotSpotValue(std::string_view& text) {
    // Without a blank, find gives npos, which min turns into the length of the text.
    const size_t end = std::min(text.find(' '), text.size());
    const std::string_view digits = text.substr(0, end);
    // Takes "0" and "15" but refuses "", "05" and "100". The digit check also keeps out a minus
    // sign, which from_chars would accept.
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0') ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || at != digits.data() + digits.size() || value > kHotSpotLimit) {
        return std::nullopt;
    }
    // The text is shortened only on success, and the blank behind the value stays in front for the
    // caller to check.
    text.remove_prefix(end);
    return static_cast<int16_t>(value);
}

}  // namespace

std::string HotSpotLine(HotSpot hotSpot) {
    return std::string(kHotSpotWord) + std::to_string(hotSpot.x) + " " + std::to_string(hotSpot.y);
}

std::optional<HotSpot> ParseHotSpotLine(std::string_view line) {
    if (!line.starts_with(kHotSpotWord)) {
        return std::nullopt;
    }
    line.remove_prefix(kHotSpotWord.size());
    const std::optional<int16_t> x = HotSpotValue(line);
    // After x, "3 12" has become " 12". Just one blank is removed, so a second one would leave y
    // without digits and the line is refused.
    if (!x || !line.starts_with(' ')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    const std::optional<int16_t> y = HotSpotValue(line);
    // Anything left behind y, even a single blank, refuses the whole line.
    if (!y || !line.empty()) {
        return std::nullopt;
    }
    return HotSpot{*x, *y};
}

std::string BinaryFormat(const PointerImage& image) {
    const HotSpot hotSpot = image.hotSpot;
    std::string file;
    for (int i = 1; i <= kMaskRowCount; ++i) {
        file += MaskRowText(image.MaskRow(i));
        file += kLineEnd;
    }
    // A default HotSpot is 1, 1, the value a load assumes when the line is absent, so leaving it
    // out loses nothing.
    if (hotSpot != HotSpot{}) {
        file += HotSpotLine(hotSpot);
        file += kLineEnd;
    }
    return file;
}

std::string HexadecimalFormat(const PointerImage& image) {
    std::string file;
    for (int i = 1; i <= kMaskRowCount; ++i) {
        file += EncodeMaskRow(image, i);
        file += kLineEnd;
    }
    return file;
}

std::string BasicDataFormat(const PointerImage& image) {
    const HotSpot hotSpot = image.hotSpot;
    std::string file;
    for (std::string_view line : {"REM  Refer to the Glyphmonger documentation file for",
                                  "REM  information on how to use this basic data file ",
                                  "REM  with your QB45 basic program. ", "   "}) {
        file += line;
        file += kLineEnd;
    }
    for (int i = 1; i <= kMaskRowCount; ++i) {
        const std::string hex = EncodeMaskRow(image, i);
        // Each line is 5 + 6 + 7 + 16 characters and CR LF, 36 bytes; 32 of them make 1152, and
        // the four lines above add 150.
        file += "DATA " + hex + " : REM " + MaskRowText(image.MaskRow(i));
        file += kLineEnd;
    }
    if (hotSpot != HotSpot{}) {
        file += std::string(kBasicHotSpotPrefix) + HotSpotLine(hotSpot);
        file += kLineEnd;
    }
    return file;
}

}  // namespace glyph
