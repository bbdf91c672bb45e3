// Walks the chunk list as the PNG format lays it out: a signature, then chunks of a
// four-byte big-endian length, a four-letter type, the data and a CRC. Only whole
// chunks are left out, never a byte the decoder might need to judge a damaged file.
#include "files/import/png_chunks.h"

#include <array>

namespace glyph {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kChunkOverhead = 12;  // length, type, CRC

uint32_t Big32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    }
    return value;
}

// The whole chunk at `at`, or nothing when its length runs past the end.
std::optional<std::string_view> ChunkAt(std::string_view bytes, size_t at) {
    if (bytes.size() - at < kChunkOverhead) {
        return std::nullopt;
    }
    const size_t length = Big32(bytes, at);
    if (length > bytes.size() - at - kChunkOverhead) {
        return std::nullopt;
    }
    return bytes.substr(at, kChunkOverhead + length);
}

}  // namespace

std::optional<std::pair<uint32_t, uint32_t>> PngDeclaredSize(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    const std::optional<std::string_view> header = ChunkAt(bytes, kSignature.size());
    if (!header || header->substr(4, 4) != "IHDR" || header->size() < kChunkOverhead + 8) {
        return std::nullopt;
    }
    return std::pair{Big32(*header, 8), Big32(*header, 12)};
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

std::optional<std::string> PngWithoutUnneededChunks(std::string_view bytes, int& skipped) {
    skipped = 0;
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    // A first walk only counts, so that a file with nothing to leave out is not copied
    // and the copy is made at its final size.
    size_t keptBytes = 0;
    auto walk = [&](std::string* kept) {
        int left = 0;
        size_t at = kSignature.size();
        while (at < bytes.size()) {
            const std::optional<std::string_view> chunk = ChunkAt(bytes, at);
            if (!chunk) {
                break;
            }
            if (PngChunkHoldsPixels(chunk->substr(4, 4))) {
                keptBytes += chunk->size();
                if (kept) {
                    kept->append(*chunk);
                }
            } else {
                ++left;
            }
            at += chunk->size();
        }
        keptBytes += bytes.size() - at;
        if (kept) {
            kept->append(bytes.substr(at));
        }
        return left;
    };
    skipped = walk(nullptr);
    if (skipped == 0) {
        return std::nullopt;
    }
    std::string kept;
    kept.reserve(kSignature.size() + keptBytes);
    kept.append(kSignature);
    walk(&kept);
    return kept;
}

}  // namespace glyph
