// One table from errno to the messages the user sees.
#include "files/file_errors.h"

#include <array>
#include <cerrno>

namespace glyph {

// Turns an errno value into one of the BASIC-style numbers. ENOENT is settled first because its
// result depends on the action; every other value is looked up in a table where the action plays
// no part.
int FileErrorFromErrno(int errnoValue, FileAction action) {
    if (errnoValue == ENOENT) {
        // A missing name gives 53 when opening for reading, but 76 for Create and Write.
        return action == FileAction::OpenForReading ? kFileNotFound : kPathNotFound;
    }
    struct Row {
        int errnoValue;
        int error;
    };
    static constexpr std::array<Row, 17> kTable = {{
        {ENOTDIR, kPathNotFound},
        {ENOSPC, kDiskFull},
        {EDQUOT, kDiskFull},
        {EFBIG, kDiskFull},
        {EACCES, kPathFileAccessError},
        {EPERM, kPathFileAccessError},
        {EISDIR, kPathFileAccessError},
        {EROFS, kPermissionDenied},
        {EBUSY, kPermissionDenied},
        {ETXTBSY, kPermissionDenied},
        {EMFILE, kTooManyFiles},
        {ENFILE, kTooManyFiles},
        {ENAMETOOLONG, kBadFileName},
        {EINVAL, kBadFileName},
        {ENXIO, kDeviceUnavailable},
        {ENODEV, kDeviceUnavailable},
        {EIO, kDeviceIoError},
    }};
    for (const Row& row : kTable) {
        if (row.errnoValue == errnoValue) {
            return row.error;
        }
    }
    // Errno 0 has no row either and would come back as 57, so call this only after a failure.
    return kDeviceIoError;
}

}  // namespace glyph
