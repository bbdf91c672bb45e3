// The kept image goes through the same durable replace as every save, in the folder
// opened and checked once.
#include "storage/unsaved_image.h"

#include <cstring>

#include "storage/descriptor.h"
#include "storage/durable_replace.h"
#include "storage/file_errors.h"
#include "storage/safe_file_writer.h"

namespace glyph {

std::string KeepUnsavedImage(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty()) {
        return "no home directory to keep it in";
    }
    if (path.is_relative()) {
        const FileError error = WriteFileSafely(path, bytes);
        return error == FileError::None ? std::string() : std::string(ErrorMessage(error));
    }
    int folderFd = -1;
    if (std::string refusal = OpenPrivateFolder(path.parent_path(), folderFd); !refusal.empty()) {
        return refusal;
    }
    const OwnedDescriptor folder(folderFd);
    // What a keep that was killed left behind goes first.
    SweepStaleTemporaries(folder.get());
    int error = 0;
    bool atRename = false;
    if (ReplaceInFolder(folder.get(), path.filename().string(), bytes, 0600, nullptr, error,
                        &atRename) != PreparedReplacement::Route::Ready) {
        // What stands at the name is told as the system words it; a file that could not
        // be written, by the error table ("Disk full").
        return atRename ? path.string() + ": " + std::strerror(error)
                        : std::string(ErrorMessage(FileErrorFromErrno(error, FileAction::Write)));
    }
    return {};
}

}  // namespace glyph
