// Files are saved as the editor saves (a temporary file renamed over the name). A set
// is checked first, and when a later file still fails, the earlier ones get their old
// contents back, so a failed run leaves every old file as it was.
#include "glyphconv/output_files.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "files/file_errors.h"
#include "files/import/pointer_input.h"
#include "files/safe_file_writer.h"

namespace glyph {

namespace {

bool WriteStandardOutput(const std::string& bytes, std::ostream& out, std::ostream& err) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream reports a full disk only once its buffer has been handed on.
    out.flush();
    if (!out) {
        err << "glyphconv: standard output: the write failed\n";
        return false;
    }
    return true;
}

// Whether path can take a file at all: not a directory, in a directory that exists.
bool CanReplace(const std::filesystem::path& path, std::ostream& err) {
    std::error_code code;
    const auto status = std::filesystem::status(path, code);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        err << "glyphconv: " << path.string() << ": "
            << ErrorMessage(FileError::PathFileAccessError)
            << " (not a regular file); nothing was written\n";
        return false;
    }
    const std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
    if (!std::filesystem::is_directory(parent, code)) {
        err << "glyphconv: " << path.string() << ": " << ErrorMessage(FileError::PathNotFound)
            << "; nothing was written\n";
        return false;
    }
    return true;
}

}  // namespace

bool WriteOutputs(const std::vector<OutputFile>& files, std::ostream& out, std::ostream& err) {
    for (const OutputFile& file : files) {
        if (file.path != "-" && files.size() > 1 && !CanReplace(file.path, err)) {
            return false;
        }
    }
    std::vector<std::optional<std::string>> previous;
    for (const OutputFile& file : files) {
        if (file.path == "-") {
            if (!WriteStandardOutput(file.bytes, out, err)) {
                return false;
            }
            previous.emplace_back();
            continue;
        }
        std::string ignored;
        previous.push_back(files.size() > 1 ? ReadBoundedFile(file.path, ignored) : std::nullopt);
        const FileError error = WriteFileSafely(file.path, file.bytes);
        if (error == FileError::None) {
            continue;
        }
        err << "glyphconv: " << file.path << ": " << ErrorMessage(error) << "\n";
        for (size_t i = 0; i + 1 < previous.size(); ++i) {
            if (previous[i]) {
                WriteFileSafely(files[i].path, *previous[i]);
            } else {
                std::error_code code;
                std::filesystem::remove(files[i].path, code);
            }
        }
        return false;
    }
    return true;
}

}  // namespace glyph
