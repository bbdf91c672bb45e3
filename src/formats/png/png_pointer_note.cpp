// A PNG is a signature and a list of chunks (length, type, data, CRC-32 of type and
// data); the note is one more chunk, so neither libpng nor any viewer minds it.
#include "formats/png/png_pointer_note.h"
#include "model/big_endian.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "formats/png/png_chunks.h"

namespace glyph {

namespace {

// Carries a pointer's hot spot and scale inside a PNG, and undoes the enlargement once the picture
// is decoded. WithPointerNote writes a text chunk under this keyword; FindPointerNote looks for
// the same keyword, checks the CRC and leaves the text to ParseNote. The format string of the
// writer and the prefixes in the parser must therefore change together. ShrinkToPointer works on
// decoded RGBA pixels, not on PNG bytes, with the scale its caller took from the note.
constexpr std::string_view kKeyword = "glyphconv";

// The bitwise CRC-32 that PNG uses: low bit first, starting from all ones and inverted at the end.
// It must be given the type and data of a chunk, without the length.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

// "hot spot X,Y; scale N" with each number in its range; nothing otherwise.
std::optional<PngPointerNote> ParseNote(std::string_view text) {
    PngPointerNote note;
    // Each successful call takes its prefix and digits off the front of text, so the calls must
    // run in the order of the note: from "hot spot 3,5; scale 4" the first leaves ",5; scale 4".
    auto number = [&text](std::string_view prefix, int& value, int most) {
        if (!text.starts_with(prefix)) {
            return false;
        }
        text.remove_prefix(prefix.size());
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars accepts a minus sign, so negative values need their own test; a number too
        // large for an int arrives as an error.
        if (error != std::errc() || value < 0 || value > most) {
            return false;
        }
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        return true;
    };
    int x = 0;
    int y = 0;
    // The empty test refuses anything after the last number, and a scale of 0 is refused here
    // because the helper lets it through.
    if (number("hot spot ", x, kHotSpotLimit) && number(",", y, kHotSpotLimit) &&
        number("; scale ", note.scale, 64) && text.empty() && note.scale >= 1) {
        note.hotSpot = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        return note;
    }
    return std::nullopt;
}

}  // namespace

std::string WithPointerNote(std::string_view png, const PngPointerNote& note) {
    // The header chunk is always first and always 13 bytes: 8 + 4 + 4 + 13 + 4.
    constexpr size_t kAfterHeader = 33;
    if (!png.starts_with(kPngSignature) || png.size() < kAfterHeader) {
        return std::string(png);
    }
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "hot spot %d,%d; scale %d", note.hotSpot.x,
                  note.hotSpot.y, note.scale);
    std::string chunk = "tEXt";
    chunk += kKeyword;
    chunk.push_back('\0');
    chunk += text.data();
    std::string out(png.substr(0, kAfterHeader));
    // The length field counts the data alone, so the four type letters are taken off, while the
    // CRC below covers both. For "hot spot 3,5; scale 4" the length is 9 + 1 + 21 = 31.
    PutBig32(out, static_cast<uint32_t>(chunk.size() - 4));
    out += chunk;
    PutBig32(out, Crc32(chunk));
    out += png.substr(kAfterHeader);
    return out;
}

std::optional<PngPointerNote> FindPointerNote(std::string_view png) {
    if (!png.starts_with(kPngSignature)) {
        return std::nullopt;
    }
    size_t at = kPngSignature.size();
    // The walk ends without a note at the end of the bytes or at the first chunk that is cut
    // short.
    while (const std::optional<std::string_view> chunk = PngChunkAt(png, at)) {
        at += chunk->size();
        const std::string_view typeAndData = chunk->substr(4, chunk->size() - 8);
        if (typeAndData.starts_with("IEND")) {
            return std::nullopt;
        }
        const std::string_view data = typeAndData.substr(4);
        // The zero byte after the keyword keeps out longer keywords that merely begin with it, and
        // the size test makes reading that byte valid. A chunk with a wrong CRC is passed over,
        // but the first one that matches decides the result, even if its text does not parse.
        if (typeAndData.starts_with("tEXt") && data.size() > kKeyword.size() &&
            data.starts_with(kKeyword) && data[kKeyword.size()] == '\0' &&
            PngNumber(*chunk, chunk->size() - 4) == Crc32(typeAndData)) {
            return ParseNote(data.substr(kKeyword.size() + 1));
        }
    }
    return std::nullopt;
}

bool ShrinkToPointer(std::string& rgba, int& width, int& height, int scale) {
    if (scale <= 1 || width != 16 * scale || height != 16 * scale) {
        return false;
    }
    const auto pixel = [&](int x, int y) {
        return std::string_view(rgba).substr(static_cast<size_t>((y * width + x) * 4), 4);
    };
    std::string small;
    small.reserve(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::string_view corner = pixel(x * scale, y * scale);
            for (int sy = 0; sy < scale; ++sy) {
                for (int sx = 0; sx < scale; ++sx) {
                    if (pixel(x * scale + sx, y * scale + sy) != corner) {
                        return false;
                    }
                }
            }
            small += corner;
        }
    }
    // The corner views point into rgba, so it is replaced only now, when all 256 blocks have
    // proved uniform.
    rgba = std::move(small);
    width = 16;
    height = 16;
    return true;
}

}  // namespace glyph
