// RIFF "ACON": an "anih" header (36 bytes, the frame count and rate, the icon flag
// that says each frame is a whole .cur), then a "LIST" "fram" of "icon" chunks. Every
// chunk is padded to an even length, as RIFF requires.
#include "formats/windows/animated_cursor_writer.h"

#include <algorithm>

#include "formats/windows/windows_cursor_writer.h"
#include "model/little_endian.h"

namespace glyph {

namespace {

std::string Chunk(const std::string& id, const std::string& data) {
    std::string chunk = id;
    Put32(chunk, static_cast<uint32_t>(data.size()));
    chunk += data;
    if (data.size() % 2 != 0) {
        chunk.push_back('\0');
    }
    return chunk;
}

}  // namespace

std::string WriteAnimatedCursor(const std::vector<PointerImage>& frames, int delay_ms) {
    const auto count = static_cast<uint32_t>(frames.size());
    std::string header;
    Put32(header, 36);     // its own size
    Put32(header, count);  // frames
    Put32(header, count);  // steps, one frame each
    for (int i = 0; i < 4; ++i) {
        Put32(header, 0);  // width, height, bits, planes: taken from each frame
    }
    Put32(header, static_cast<uint32_t>(std::max(1, (delay_ms * 60 + 500) / 1000)));
    Put32(header, 1);  // AF_ICON: the frames are cursor files
    std::string list = "fram";
    for (const PointerImage& frame : frames) {
        list += Chunk("icon", WriteWindowsCursor(frame));
    }
    const std::string body = "ACON" + Chunk("anih", header) + Chunk("LIST", list);
    return Chunk("RIFF", body);
}

}  // namespace glyph
