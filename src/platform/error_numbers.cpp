// The one table of error numbers and their messages.
#include "platform/error_numbers.h"

#include <array>
#include <utility>

namespace glyph {

// Turns an error number into its text by scanning a small constant table. The views returned point
// at string literals, so they stay valid for the whole run. A number with no entry, None included,
// falls through to the last line.
std::string_view ErrorMessage(ErrorNumber error) {
    // The size must match the entries: a spare slot would be zero-filled, pairing None with an
    // empty message, so None would no longer reach "Unprintable error".
    static constexpr std::array<std::pair<ErrorNumber, std::string_view>, 15> kMessages = {{
        {ErrorNumber::IllegalFunctionCall, "Illegal function call"},
        {ErrorNumber::OutOfMemory, "Out of memory"},
        {ErrorNumber::FileNotFound, "File not found"},
        {ErrorNumber::DeviceIoError, "Device I/O error"},
        {ErrorNumber::DiskFull, "Disk full"},
        {ErrorNumber::InputPastEndOfFile, "Input past end of file"},
        {ErrorNumber::BadFileName, "Bad file name"},
        {ErrorNumber::TooManyFiles, "Too many files"},
        {ErrorNumber::DeviceUnavailable, "Device unavailable"},
        {ErrorNumber::PermissionDenied, "Permission denied"},
        {ErrorNumber::DiskNotReady, "Disk not ready"},
        {ErrorNumber::DiskMediaError, "Disk-media error"},
        {ErrorNumber::PathFileAccessError, "Path/File access error"},
        {ErrorNumber::PathNotFound, "Path not found"},
        {ErrorNumber::FileTooLarge, "File too large"},
    }};
    for (const auto& [number, message] : kMessages) {
        if (number == error) {
            return message;
        }
    }
    return "Unprintable error";
}

}  // namespace glyph
