// An animated file is read a second time after the classic load took its first image,
// so that the load dialog, the picker and every classic refusal stay as they are, and
// a file of one image never comes here with anything to change.
#include "editor/animation_load.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "formats/editor/validated_load.h"
#include "formats/pointer_input.h"
#include "formats/pointer_readers.h"

namespace glyph {

namespace {

// A file's rate within the editor's bounds and on its 10 ms steps, as + and - keep it.
int EditorRate(int delay_ms) {
    const int stepped = (delay_ms + kFrameDelayStep_ms / 2) / kFrameDelayStep_ms * kFrameDelayStep_ms;
    return std::clamp(stepped, kFrameDelayMin_ms, kFrameDelayMax_ms);
}

std::optional<Animation> NumberedBinaryFrames(const std::filesystem::path& path,
                                              const PointerImage& first, int rate_ms) {
    Animation animation;
    animation.frames = {first};
    animation.frameDelay_ms = rate_ms;
    for (size_t number = 2; number <= kFrameLimit; ++number) {
        const std::filesystem::path next = *NumberedBinaryFile(path, number);
        std::error_code error;
        if (!std::filesystem::is_regular_file(next, error)) {
            break;
        }
        // A file of fewer rows changes only those rows of the frame before, as L
        // changes the rows of the image it loads into.
        PointerImage frame = animation.frames.back();
        if (LoadBinaryPointerFile(next, frame).outcome != LoadOutcome::Loaded) {
            break;
        }
        animation.frames.push_back(frame);
    }
    if (animation.frames.size() < 2) {
        return std::nullopt;
    }
    return animation;
}

}  // namespace

bool HasBinaryExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".bin";
}

std::optional<std::filesystem::path> NumberedBinaryFile(const std::filesystem::path& first,
                                                        size_t number) {
    const std::string stem = first.stem().string();
    if (!HasBinaryExtension(first) || stem.size() < 2 || !stem.ends_with('1') ||
        std::isdigit(static_cast<unsigned char>(stem[stem.size() - 2])) != 0) {
        return std::nullopt;
    }
    return first.parent_path() /
           (stem.substr(0, stem.size() - 1) + std::to_string(number) + first.extension().string());
}

std::optional<Animation> ReadAnimationFile(const std::filesystem::path& path,
                                           const PointerImage& first, int rate_ms,
                                           NumberedFiles numbered) {
    if (NumberedBinaryFile(path, 2)) {
        if (numbered == NumberedFiles::Ignored) {
            return std::nullopt;
        }
        return NumberedBinaryFrames(path, first, rate_ms);
    }
    std::string error;
    const std::optional<std::string> bytes = ReadBoundedFile(path.string(), error);
    if (!bytes) {
        return std::nullopt;
    }
    const std::optional<FileFormat> format = FormatOfContent(*bytes);
    if (!format || !RowOf(*format).can.animation) {
        return std::nullopt;
    }
    const ReadResult read =
        ReadPointerBytes(*bytes, path.string(), path.string(), format, {}, std::nullopt);
    // The editor never approximates: a frame that is not exact leaves the file to
    // glyphconv, as the classic load does with a single image.
    if (!read.image || read.approximated != 0 || read.frames.size() < 2) {
        return std::nullopt;
    }
    Animation animation;
    animation.frames.assign(read.frames.begin(),
                            read.frames.begin() +
                                static_cast<std::ptrdiff_t>(std::min(read.frames.size(), kFrameLimit)));
    animation.frameDelay_ms = EditorRate(read.frameDelay_ms);
    return animation;
}

}  // namespace glyph
