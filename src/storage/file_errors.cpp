// One table from errno to the error numbers the user sees.
#include "storage/file_errors.h"

#include <array>
#include <cerrno>

namespace glyph {

// Translates the errno of a failed call, settling ENOENT first because its meaning depends on the
// action: a read misses the file itself, while a create or write can only miss the folder. Other
// values are looked up in a table that ignores the action.
FileError FileErrorFromErrno(int errnoValue, FileAction action) {
    if (errnoValue == ENOENT) {
        return action == FileAction::OpenForReading ? FileError::FileNotFound
                                                    : FileError::PathNotFound;
    }
    struct Row {
        int errnoValue;
        FileError error;
    };
    // The row count is fixed: a nineteenth row needs a larger number, and a removed row a smaller
    // one, or a zero-filled row would match errno 0.
    static constexpr std::array<Row, 18> kTable = {{
        {ENOTDIR, FileError::PathNotFound},
        {ENOSPC, FileError::DiskFull},
        {EDQUOT, FileError::DiskFull},
        {EFBIG, FileError::DiskFull},
        {EACCES, FileError::PathFileAccessError},
        {EPERM, FileError::PathFileAccessError},
        {EISDIR, FileError::PathFileAccessError},
        // A loop of symbolic links names no file, as a name DOS cannot open.
        {ELOOP, FileError::PathFileAccessError},
        {EROFS, FileError::PermissionDenied},
        {EBUSY, FileError::PermissionDenied},
        {ETXTBSY, FileError::PermissionDenied},
        {EMFILE, FileError::TooManyFiles},
        {ENFILE, FileError::TooManyFiles},
        {ENAMETOOLONG, FileError::BadFileName},
        {EINVAL, FileError::BadFileName},
        {ENXIO, FileError::DeviceUnavailable},
        {ENODEV, FileError::DeviceUnavailable},
        {EIO, FileError::DeviceIoError},
    }};
    for (const Row& row : kTable) {
        if (row.errnoValue == errnoValue) {
            return row.error;
        }
    }
    // Zero ends here too, so callers test for success first.
    return FileError::DeviceIoError;
}

}  // namespace glyph
