// Walks the chunk list as the PNG format lays it out: a signature, then chunks of a
// four-byte big-endian length, a four-letter type, the data and a CRC. Only whole
// chunks are left out, never a byte the decoder might need to judge a damaged file.
#include "formats/png/png_chunks.h"
#include "model/big_endian.h"

#include <array>

#include "formats/c_source/c_scanner.h"

namespace glyph {

namespace {

constexpr std::string_view kSignature = kPngSignature;
constexpr size_t kChunkOverhead = 12;  // length, type, CRC

}  // namespace

uint32_t PngNumber(std::string_view bytes, size_t at) {
    return GetBig32(bytes, at);
}

std::optional<std::string_view> PngChunkAt(std::string_view bytes, size_t at) {
    if (bytes.size() - at < kChunkOverhead) {
        return std::nullopt;
    }
    const size_t length = PngNumber(bytes, at);
    if (length > bytes.size() - at - kChunkOverhead) {
        return std::nullopt;
    }
    return bytes.substr(at, kChunkOverhead + length);
}

std::optional<std::pair<uint32_t, uint32_t>> PngDeclaredSize(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> header = PngChunkAt(bytes, kSignature.size());
    if (!header || header->substr(4, 4) != "IHDR" || header->size() < kChunkOverhead + 8) {
        return std::nullopt;
    }
    return std::pair{PngNumber(*header, 8), PngNumber(*header, 12)};
}

std::optional<uint64_t> PngMostPixelData(std::string_view bytes) {
    const std::optional<std::pair<uint32_t, uint32_t>> size = PngDeclaredSize(bytes);
    if (!size) {
        return std::nullopt;
    }
    const size_t header = kSignature.size() + 8;
    const unsigned depth = static_cast<uint8_t>(bytes[header + 8]);
    const unsigned colourType = static_cast<uint8_t>(bytes[header + 9]);
    // Samples a pixel has, by colour type: grey, -, RGB, palette, grey and alpha, -, RGBA.
    constexpr std::array<unsigned, 7> kSamples = {1, 0, 3, 1, 2, 0, 4};
    if (colourType >= kSamples.size() || kSamples[colourType] == 0 || depth == 0 || depth > 16) {
        return std::nullopt;
    }
    const uint64_t width = size->first;
    const uint64_t height = size->second;
    const uint64_t rowBytes = (width * kSamples[colourType] * depth + 7) / 8;
    // An interlaced picture's seven passes give at most twice the rows, each with its
    // filter byte, and a byte more of each pass's partial rows.
    const uint64_t rows = height * (1 + rowBytes) + 2 * height + 7 * 8;
    return rows + rows / 8 + 4096;
}

bool PngChunkHoldsPixels(std::string_view type) {
    // Bit 5 of the first letter marks an ancillary chunk: lower case.
    if (type.size() != 4 || (static_cast<uint8_t>(type[0]) & 0x20) == 0) {
        return true;
    }
    constexpr std::array<std::string_view, 6> kColourChunks = {"tRNS", "gAMA", "cHRM",
                                                               "sRGB", "iCCP", "sBIT"};
    for (std::string_view colour : kColourChunks) {
        if (type == colour) {
            return true;
        }
    }
    return false;
}

NeededPngChunks PngWithoutUnneededChunks(std::string_view bytes) {
    NeededPngChunks result;
    if (!bytes.starts_with(kSignature)) {
        return result;
    }
    // A first walk only counts, so that a file with nothing to leave out is not copied
    // and a copy is made at its final size.
    size_t keptBytes = 0;
    auto walk = [&](std::string* kept) {
        result.needed = 0;
        result.unneeded = 0;
        result.pixelDataBytes = 0;
        result.cutChunk.reset();
        size_t at = kSignature.size();
        while (at < bytes.size()) {
            const std::optional<std::string_view> chunk = PngChunkAt(bytes, at);
            if (!chunk) {
                if (at + 8 <= bytes.size()) {
                    result.cutChunk = ShownSource(bytes.substr(at + 4, 4));
                    result.cutLength = PngNumber(bytes, at);
                }
                break;
            }
            const std::string_view type = chunk->substr(4, 4);
            if (PngChunkHoldsPixels(type)) {
                ++result.needed;
                result.pixelDataBytes += type == "IDAT" ? chunk->size() - kChunkOverhead : 0;
                keptBytes += chunk->size();
                if (kept) {
                    kept->append(*chunk);
                }
            } else {
                ++result.unneeded;
            }
            at += chunk->size();
            if (type == "IEND") {
                break;  // what some writers leave after it is no chunk
            }
        }
        keptBytes += bytes.size() - at;
        if (kept) {
            kept->append(bytes.substr(at));
        }
    };
    walk(nullptr);
    const std::optional<uint64_t> most = PngMostPixelData(bytes);
    if (result.unneeded == 0 || result.needed > kMostPngChunks ||
        (most && result.pixelDataBytes > *most)) {
        return result;
    }
    std::string kept;
    kept.reserve(kSignature.size() + keptBytes);
    kept.append(kSignature);
    walk(&kept);
    result.bytes = std::move(kept);
    return result;
}

}  // namespace glyph
