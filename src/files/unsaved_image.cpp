// The unsaved image goes through the same careful write as a save, so a crash or a
// full disk while keeping it never leaves a stub where an earlier kept image was.
#include "files/unsaved_image.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "files/pointer_formats.h"
#include "files/safe_file_writer.h"

namespace glyph {

std::filesystem::path UnsavedImagePath(std::string_view stateHome, std::string_view home) {
    std::filesystem::path base;
    if (!stateHome.empty() && stateHome.front() == '/') {
        base = std::filesystem::path(stateHome);
    } else if (!home.empty() && home.front() == '/') {
        base = std::filesystem::path(home) / ".local" / "state";
    } else {
        return {};
    }
    return base / "glyphmonger" / "unsaved.BIN";
}

namespace {

// Makes every missing directory above path with mode 0700: what a state directory
// holds is the user's alone.
std::string MakeParentDirectories(const std::filesystem::path& path) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : path.parent_path()) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return partial.string() + ": " + std::strerror(errno);
        }
    }
    return {};
}

}  // namespace

std::string KeepUnsavedImage(const std::filesystem::path& path, const MaskRows& rows,
                             HotSpot hotSpot) {
    if (path.empty()) {
        return "no home directory to keep it in";
    }
    if (std::string error = MakeParentDirectories(path); !error.empty()) {
        return error;
    }
    const FileError error = WriteFileSafely(path, BinaryFormat(rows, hotSpot));
    if (error != FileError::None) {
        return std::string(ErrorMessage(error));
    }
    return {};
}

}  // namespace glyph
