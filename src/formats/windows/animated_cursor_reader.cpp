// The RIFF walk is bounded by the file itself: every chunk must lie inside the chunk
// that holds it, and a file of more chunks than any animation needs is refused before
// they are all looked at.
#include "formats/windows/animated_cursor_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "formats/c_source/c_scanner.h"
#include "formats/windows/windows_cursor_reader.h"
#include "model/little_endian.h"

namespace glyph {

namespace {

// No animation of a 16 x 16 pointer has this many chunks; a hostile file may.
constexpr size_t kMostChunks = 65536;
// Nor this many steps; each is a frame read.
constexpr size_t kMostSteps = 4096;
// The "anih" header's flags: each frame is a whole .cur (or .ico) file, and the steps
// follow a "seq " chunk rather than the frames' order. Without the second flag a "seq "
// chunk is not read, as Windows does not read it.
constexpr uint32_t kFramesAreCursorFiles = 1;
constexpr uint32_t kStepsFollowSequence = 2;

struct RiffChunk {
    std::string_view id;
    std::string_view data;
};

struct ChunkWalk {
    std::vector<RiffChunk> chunks;
    std::string error;  // why the walk stopped, when it did
};

// The chunks one after the other in body, each padded to an even length (a missing
// pad byte at the very end is forgiven, as writers often leave it out).
ChunkWalk Chunks(std::string_view body) {
    ChunkWalk walk;
    size_t at = 0;
    while (at + 8 <= body.size()) {
        if (walk.chunks.size() == kMostChunks) {
            walk.error = "more than 65,536 chunks";
            return walk;
        }
        const std::string_view id = body.substr(at, 4);
        const uint32_t size = Get32(body, at + 4);
        if (size > body.size() - at - 8) {
            walk.error = "its \"" + ShownSource(id) + "\" chunk of " + std::to_string(size) +
                         " bytes runs past the end";
            return walk;
        }
        walk.chunks.push_back({id, body.substr(at + 8, size)});
        at += 8 + size + size % 2;
    }
    return walk;
}

const RiffChunk* Find(const std::vector<RiffChunk>& chunks, std::string_view id) {
    for (const RiffChunk& chunk : chunks) {
        if (chunk.id == id) {
            return &chunk;
        }
    }
    return nullptr;
}

}  // namespace

bool LooksLikeAnimatedCursor(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "ACON";
}

ReadResult ReadAnimatedCursor(std::string_view bytes, const std::string& name,
                              const ImportOptions& options) {
    const std::string what = name + ": a Windows animated cursor";
    if (!LooksLikeAnimatedCursor(bytes)) {
        return ReadFailure(name + ": not a Windows animated cursor (a RIFF file of form ACON)");
    }
    // The RIFF size is trusted only as far as the file goes: some writers get it wrong.
    const size_t declared = Get32(bytes, 4);
    const size_t form = 4;  // "ACON", counted in the RIFF size
    const std::string_view body =
        bytes.substr(12, std::min(bytes.size() - 12, declared >= form ? declared - form : 0));
    const ChunkWalk top = Chunks(body);
    if (!top.error.empty()) {
        return ReadFailure(what + ": " + top.error);
    }
    const RiffChunk* header = Find(top.chunks, "anih");
    if (header == nullptr || header->data.size() < 36) {
        return ReadFailure(what + " with no 36-byte anih header");
    }
    const uint32_t flags = Get32(header->data, 32);
    if ((flags & kFramesAreCursorFiles) == 0) {
        return ReadFailure(what +
                           " whose frames are bare bitmaps; only frames stored as "
                           "cursor files can be read");
    }
    std::vector<RiffChunk> frames;
    for (const RiffChunk& chunk : top.chunks) {
        if (chunk.id != "LIST" || !chunk.data.starts_with("fram")) {
            continue;
        }
        const ChunkWalk list = Chunks(chunk.data.substr(4));
        if (!list.error.empty()) {
            return ReadFailure(what + ": its frame list: " + list.error);
        }
        for (const RiffChunk& frame : list.chunks) {
            if (frame.id == "icon") {
                frames.push_back(frame);
            }
        }
        break;
    }
    // The header's frame count is the animation's: a list may hold more icons than it
    // says, which are no frames of it.
    const uint32_t declaredFrames = Get32(header->data, 4);
    if (declaredFrames == 0 || frames.empty()) {
        return ReadFailure(what + " that holds no frame");
    }
    if (frames.size() < declaredFrames) {
        return ReadFailure(what + " whose header gives " + std::to_string(declaredFrames) +
                           " frames and whose list holds " + std::to_string(frames.size()));
    }
    frames.resize(declaredFrames);
    // The steps, in the order they show: the "seq " chunk's, or the frames'.
    std::vector<size_t> steps;
    const RiffChunk* sequence = Find(top.chunks, "seq ");
    if (sequence != nullptr && (flags & kStepsFollowSequence) != 0) {
        if (sequence->data.size() < 4) {
            return ReadFailure(what + " whose seq chunk names no frame");
        }
        const size_t count = std::min(sequence->data.size() / 4, kMostSteps);
        for (size_t i = 0; i < count; ++i) {
            const size_t step = Get32(sequence->data, 4 * i);
            if (step >= frames.size()) {
                return ReadFailure(what + " of " + std::to_string(frames.size()) +
                                   (frames.size() == 1 ? " frame" : " frames") + " whose " +
                                   (i == 0 ? std::string("first step") :
                                             "step " + std::to_string(i + 1)) +
                                   " shows frame " + std::to_string(step));
            }
            steps.push_back(step);
        }
    } else {
        for (size_t i = 0; i < frames.size(); ++i) {
            steps.push_back(i);
        }
    }
    // The first step is the file's image, as it always was; the others are its frames
    // only when each reads exactly, so that a reader of one image sees the file as
    // before, and a frame that would need approximating is never taken for the pointer.
    ReadResult result = ReadWindowsCursor(frames[steps.front()].data, name, options);
    std::vector<PointerImage> images;
    for (const size_t shown : steps) {
        ReadResult frame =
            images.empty() ? result : ReadWindowsCursor(frames[shown].data, name, options);
        if (!frame.image && images.empty()) {
            // The frame's own message, said of the frame, so that it is not taken for
            // the file's.
            const std::string prefix = name + ": ";
            const std::string_view why = std::string_view(frame.error).starts_with(prefix)
                                             ? std::string_view(frame.error).substr(prefix.size())
                                             : std::string_view(frame.error);
            frame.error =
                what + ", its frame " + std::to_string(shown + 1) + ": " + std::string(why);
            return frame;
        }
        if (!frame.image || frame.approximated != 0) {
            images.clear();
            break;
        }
        images.push_back(*frame.image);
    }
    if (frames.size() > 1) {
        result.warnings.push_back(
            {name + ": an animated cursor; " +
             (steps.front() == 0 ? std::string("took the first frame")
                                 : "took frame " + std::to_string(steps.front() + 1) +
                                       ", its first step")});
    }
    if (images.size() > 1) {
        // The header's rate is in jiffies, 60 a second; 0 shows as one.
        const uint32_t jiffies = std::clamp<uint32_t>(Get32(header->data, 28), 1, 3600);
        result.frameDelay_ms = static_cast<int>((jiffies * 1000 + 30) / 60);
        result.frames = std::move(images);
    }
    return result;
}

}  // namespace glyph
