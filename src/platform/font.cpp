// PSF parsing, and the code page the program's characters are in.
#include "platform/font.h"

#include <map>

#include "model/little_endian.h"
#include "platform/code_page_437.h"

namespace glyph {

// Turns the bytes of a PSF1 or PSF2 font into 256 glyphs of 16 one-byte rows in code page 437
// order. Either header is first read into one common set of values and checked; then the Unicode
// table, if there is one, becomes a map from code point to glyph index. Six characters looked up
// in that map decide whether glyphs are copied by position or picked through kCodePage437 and the
// map. A failure sets error and returns nothing; success leaves error as it was.
std::optional<Font> ParsePsfFont(const std::vector<uint8_t>& bytes, std::string& error) {
    size_t glyphCount = 0;
    size_t headerSize = 0;
    size_t glyphBytes = 0;
    size_t width = 8;
    bool hasTable = false;
    bool utf8Table = false;
    if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
        const uint8_t mode = bytes[2];
        // Bit 0 of the mode byte doubles the glyph count, so the file must then hold at least 4 +
        // 512 * 16 = 8196 bytes, not 4100.
        glyphCount = (mode & 0x01) ? 512 : 256;
        hasTable = (mode & 0x06) != 0;
        // PSF1 glyphs are 8 pixels wide, so this byte count is also the height, and the test for
        // 16 below checks both.
        glyphBytes = bytes[3];
        headerSize = 4;
    } else if (bytes.size() >= 32 && Get32(bytes, 0) == 0x864AB572u) {
        headerSize = Get32(bytes, 8);
        hasTable = (Get32(bytes, 12) & 1u) != 0;
        glyphCount = Get32(bytes, 16);
        glyphBytes = Get32(bytes, 20);
        width = Get32(bytes, 28);
        utf8Table = true;
        if (Get32(bytes, 24) != 16) {
            error = "the font's glyphs are not 16 pixels high";
            return std::nullopt;
        }
    } else {
        error = "not a PSF font";
        return std::nullopt;
    }
    if (glyphBytes != 16 || width != 8 || glyphCount < 256 ||
        bytes.size() < headerSize + glyphCount * glyphBytes) {
        error = "not an 8 x 16 font of 256 glyphs or more";
        return std::nullopt;
    }

    // Unicode code point -> glyph index, from the table behind the glyphs.
    std::map<char32_t, size_t> glyphOf;
    if (hasTable) {
        size_t at = headerSize + glyphCount * glyphBytes;
        // The table has one entry a glyph, in glyph order. The position runs on from entry to
        // entry, and a table cut short leaves the remaining glyphs unmapped.
        for (size_t glyph = 0; glyph < glyphCount && at < bytes.size(); ++glyph) {
            bool inSequence = false;
            while (at < bytes.size()) {
                char32_t code = 0;
                if (utf8Table) {
                    // 0xFF and 0xFE cannot occur in UTF-8, so they are tested before decoding: the
                    // first ends the glyph's entry, the second opens a sequence.
                    if (bytes[at] == 0xFF) {
                        ++at;
                        break;
                    }
                    if (bytes[at] == 0xFE) {
                        ++at;
                        inSequence = true;
                        continue;
                    }
                    code = NextUtf8Character(
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        at);
                } else {
                    if (at + 1 >= bytes.size()) {
                        // A lone last byte is no 16-bit unit; moving to the end also stops the
                        // loop over the glyphs.
                        at = bytes.size();
                        break;
                    }
                    code = static_cast<char32_t>(Get16(bytes, at));
                    at += 2;
                    if (code == 0xFFFF) {
                        break;
                    }
                    if (code == 0xFFFE) {
                        inSequence = true;
                        continue;
                    }
                }
                // Combining sequences describe composed characters, not single ones.
                if (!inSequence) {
                    // When several glyphs list the same code point, emplace keeps the first.
                    glyphOf.emplace(code, glyph);
                }
            }
        }
    }

    // A font is in code page 437 order when its table says so for the characters that
    // tell the code pages apart; a font without a table is taken to be.
    bool inCodePage437Order = true;
    if (hasTable) {
        for (size_t c : {1u, 3u, 0x80u, 0xB0u, 0xC9u, 0xE0u}) {
            auto found = glyphOf.find(kCodePage437[c]);
            // Having the character is not enough, its position must match: 0x80 is U+00C7, so a
            // font with that letter at glyph 199 goes through the map.
            if (found == glyphOf.end() || found->second != c) {
                inCodePage437Order = false;
                break;
            }
        }
    }

    Font font;
    for (size_t c = 0; c < 256; ++c) {
        size_t source = c;
        if (!inCodePage437Order) {
            auto found = glyphOf.find(kCodePage437[c]);
            // Character 0 falls back to a space instead, so that it stays blank.
            if (found == glyphOf.end()) {
                // A character the font lacks shows as its question mark, not as garbage.
                found = glyphOf.find(c == 0 ? U' ' : U'?');
                if (found == glyphOf.end()) {
                    // Without the fallback either, the glyph keeps the zero rows it was
                    // initialised with.
                    continue;
                }
            }
            source = found->second;
        }
        for (size_t row = 0; row < 16; ++row) {
            // The source may lie above 255 in a larger font: glyph 300 starts 300 * 16 = 4800
            // bytes behind the header.
            font.glyphs[c][row] = bytes[headerSize + source * glyphBytes + row];
        }
    }
    return font;
}

// The index is the character's byte, so the order of entries must not change: both the order test
// and the glyph lookup depend on it. 0x20 to 0x7E map to themselves, while the bytes from 1 to
// 0x1F stand for pictures, such as U+2665 at 3.
const std::array<char32_t, 256> kCodePage437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace glyph
