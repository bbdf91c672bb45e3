// The BASIC-style error numbers the program can meet, each with the message the
// user sees: in the fatal error report, in a dialog's panel, and from glyphconv.
#pragma once

#include <string_view>

namespace glyph {

// The numbers are the exit status of a fatal error and the codes users look up, so
// they never change.
enum class ErrorNumber : int {
    None = 0,
    IllegalFunctionCall = 5,
    OutOfMemory = 7,
    FileNotFound = 53,
    DeviceIoError = 57,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    BadFileName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    DiskMediaError = 72,
    PathFileAccessError = 75,
    PathNotFound = 76,
    // Past the BASIC numbers: a file far larger than any pointer file, refused
    // rather than read.
    FileTooLarge = 77,
};

// "Unprintable error" for a number the table does not hold.
std::string_view ErrorMessage(ErrorNumber error);

constexpr int NumberOf(ErrorNumber error) {
    return static_cast<int>(error);
}

}  // namespace glyph
