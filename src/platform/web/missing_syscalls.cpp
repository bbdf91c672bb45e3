// The two Linux calls that emscripten 3.1.6's C library declares but does not have,
// answered as a kernel without them answers: ENOSYS, which the file code already takes
// as "not available here" (no space reserved ahead, no extended attributes).
#include <fcntl.h>
#include <sys/xattr.h>

#include <cerrno>

extern "C" {

int fallocate(int, int, off_t, off_t) {
    errno = ENOSYS;
    return -1;
}

ssize_t listxattr(const char*, char*, size_t) {
    errno = ENOSYS;
    return -1;
}
}
