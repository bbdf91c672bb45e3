// The file errors the dialogs can meet, keyed by their BASIC-style numbers.
#pragma once

namespace glyph {

enum FileError : int {
    kNoFileError = 0,
    kFileNotFound = 53,
    kDeviceIoError = 57,
    kDiskFull = 61,
    kInputPastEndOfFile = 62,
    kBadFileName = 64,
    kTooManyFiles = 67,
    kDeviceUnavailable = 68,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

enum class FileAction { OpenForReading, Create, Write };

// Maps an operating-system error onto the error table; what fits no row is a
// device I/O error.
int FileErrorFromErrno(int errnoValue, FileAction action);

}  // namespace glyph
