// Files are saved as the editor saves. A set is checked first (every file that exists
// must be one this run may write and read back) and then replaced together by the
// storage's set replace. A set that holds a file only an in-place write keeps (a
// second hard link) is written file by file instead, and when a later file fails, the
// earlier ones get their old contents back and the ones this run made are removed, so
// a failed run leaves every old file as it was and every name it found.
#include "glyphconv/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "storage/file_errors.h"
#include "storage/file_set.h"
#include "storage/safe_file_writer.h"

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

// What a name of a set held before the run, so that a failed set can be put back.
struct Before {
    bool existed = false;
    std::string bytes;
    // The file this run made where there was none, which alone a failure may remove.
    std::filesystem::path made;
    struct stat madeInfo {};
};

// Reads a whole existing file for putting it back; no bound, as a file of any size
// that is replaced must be restorable.
bool ReadForRollback(const std::string& path, std::string& bytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    std::array<char, 65536> block{};
    bool ok = true;
    while (true) {
        const ssize_t got = read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes.append(block.data(), static_cast<size_t>(got));
    }
    close(fd);
    return ok;
}

// Checks a name of a set before anything is written: one that exists must be a file
// this run may write and read, or a failure later could not put it back.
bool TakeStock(const std::string& path, Before& before, std::ostream& err) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return true;
    }
    before.existed = true;
    if (const FileError error = CheckWritable(path, info); error != FileError::None) {
        err << "glyphconv: " << path << ": " << ErrorMessage(error) << "; nothing was written\n";
        return false;
    }
    if (!ReadForRollback(path, before.bytes)) {
        err << "glyphconv: " << path << ": " << ErrorMessage(FileError::PathFileAccessError)
            << " (it cannot be read, so it could not be put back); nothing was written\n";
        return false;
    }
    return true;
}

// "glyphconv: PATH: message", naming the copy of the old bytes a failure left.
void ReportSaveFailure(const std::string& path, std::string_view what, const SaveOutcome& outcome,
                       std::ostream& err) {
    err << "glyphconv: " << path << ": " << what << ErrorMessage(outcome.error);
    if (!outcome.oldBytesKeptIn.empty()) {
        err << "; its old bytes are in " << outcome.oldBytesKeptIn.string();
    }
    err << "\n";
}

// Puts the earlier files of a failed set back: the old bytes where a file was, and
// no file where there was none (and only the one this run made).
void RollBack(const std::vector<OutputFile>& files, const std::vector<Before>& before,
              size_t written, std::ostream& err) {
    for (size_t i = 0; i < written; ++i) {
        if (files[i].path == "-") {
            continue;
        }
        if (before[i].existed) {
            const SaveOutcome outcome = SaveFileSafely(files[i].path, before[i].bytes);
            if (outcome.error != FileError::None) {
                ReportSaveFailure(files[i].path, "could not be put back: ", outcome, err);
            }
            continue;
        }
        struct stat now {};
        if (!before[i].made.empty() && lstat(before[i].made.c_str(), &now) == 0 &&
            now.st_dev == before[i].madeInfo.st_dev && now.st_ino == before[i].madeInfo.st_ino) {
            unlink(before[i].made.c_str());
        }
    }
}

// Two names of a set that lead to one file (a link, or the same path spelt twice)
// would have the second write replace the first while the run reports success.
bool NamesDistinctFiles(const std::vector<OutputFile>& files, std::ostream& err) {
    for (size_t i = 0; i < files.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (files[i].path == "-" || files[j].path == "-") {
                continue;
            }
            struct stat a {};
            struct stat b {};
            std::error_code code;
            const bool sameFile = stat(files[i].path.c_str(), &a) == 0 &&
                                  stat(files[j].path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
                                  a.st_ino == b.st_ino;
            const bool samePath = std::filesystem::weakly_canonical(files[i].path, code) ==
                                      std::filesystem::weakly_canonical(files[j].path, code) &&
                                  !code;
            if (sameFile || samePath) {
                err << "glyphconv: " << files[i].path << ": the same file as " << files[j].path
                    << "; nothing was written\n";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool WriteOutputs(const std::vector<OutputFile>& files, std::ostream& out, std::ostream& err) {
    const bool isSet = files.size() > 1;
    std::vector<Before> before(files.size());
    if (isSet && !NamesDistinctFiles(files, err)) {
        return false;
    }
    for (size_t i = 0; i < files.size() && isSet; ++i) {
        if (files[i].path != "-" &&
            (!CanReplace(files[i].path, err) || !TakeStock(files[i].path, before[i], err))) {
            return false;
        }
    }
    const bool toStandardOutput = std::any_of(
        files.begin(), files.end(), [](const OutputFile& file) { return file.path == "-"; });
    if (isSet && !toStandardOutput) {
        std::vector<FileToReplace> set;
        for (const OutputFile& file : files) {
            set.push_back({file.path, file.bytes, file.replacesLink});
        }
        const FileSetOutcome outcome = ReplaceFileSet(set);
        if (outcome.result == FileSetOutcome::Result::Replaced) {
            return true;
        }
        if (outcome.result == FileSetOutcome::Result::Refused) {
            err << "glyphconv: " << files[outcome.index].path << ": "
                << ErrorMessage(outcome.error) << "; nothing was written\n";
            return false;
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const OutputFile& file = files[i];
        if (file.path == "-") {
            if (!WriteStandardOutput(file.bytes, out, err)) {
                RollBack(files, before, i, err);
                return false;
            }
            continue;
        }
        struct stat named {};
        if (file.replacesLink && lstat(file.path.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) {
            unlink(file.path.c_str());
        }
        const SaveOutcome outcome = SaveFileSafely(file.path, file.bytes);
        if (outcome.error == FileError::None) {
            std::error_code code;
            if (isSet && !before[i].existed) {
                // Through a link the file made is the link's target.
                before[i].made = std::filesystem::canonical(file.path, code);
                if (code || lstat(before[i].made.c_str(), &before[i].madeInfo) != 0) {
                    before[i].made.clear();
                }
            }
            continue;
        }
        ReportSaveFailure(file.path, "", outcome, err);
        RollBack(files, before, i, err);
        return false;
    }
    return true;
}

}  // namespace glyph
