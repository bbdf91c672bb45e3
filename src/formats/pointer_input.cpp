// Reads in blocks and stops past the bound, so a growing file is refused after 16 MB
// instead of filling memory, and a large file is refused by its size unread.
#include "formats/pointer_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>

namespace glyph {

std::string InputLimitMessage(const std::string& name) {
    return name + ": larger than " + std::to_string(kInputLimitBytes / (1024 * 1024)) +
           " MB, more than glyphconv reads (an animated cursor of many large frames can be)";
}

std::optional<std::string> ReadBoundedFile(const std::string& path, std::string& error) {
    // O_NONBLOCK keeps the open from waiting on a FIFO; the type check refuses it.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": " + (errno == ENOENT ? "no such file" : "cannot be opened");
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        error = path + ": not a regular file";
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > kInputLimitBytes) {
        close(fd);
        error = InputLimitMessage(path);
        return std::nullopt;
    }
    std::string bytes;
    // At its size from the start: grown by doubling, the string would hold the old
    // copy and the new one at once, half again the file in memory.
    bytes.reserve(static_cast<size_t>(info.st_size));
    std::array<char, 65536> block{};
    while (true) {
        const ssize_t got = read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            close(fd);
            error = path + ": the read failed";
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(block.data(), static_cast<size_t>(got));
        // A file that grows while it is read is held to the bound too.
        if (bytes.size() > kInputLimitBytes) {
            close(fd);
            error = InputLimitMessage(path);
            return std::nullopt;
        }
    }
    close(fd);
    return bytes;
}

std::optional<std::string> FindXBitmapMask(const std::string& path) {
    if (path == "-") {
        return std::nullopt;
    }
    const std::filesystem::path source(path);
    const std::string stem = source.stem().string();
    // The bitmap's extension as it is first, then in the other case, so that O.XBM finds
    // the O_mask.xbm an older glyphconv wrote beside it.
    std::string lower = source.extension().string();
    std::string upper = lower;
    for (size_t i = 0; i < lower.size(); ++i) {
        lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    }
    for (const std::string& extension : {source.extension().string(), lower, upper}) {
        for (const char* suffix : {"_mask", "msk", "Mask"}) {
            const std::filesystem::path mask = source.parent_path() / (stem + suffix + extension);
            std::error_code code;
            if (std::filesystem::is_regular_file(mask, code)) {
                return mask.string();
            }
        }
    }
    return std::nullopt;
}

}  // namespace glyph
