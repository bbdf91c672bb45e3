// Reads in blocks up to the bound plus one byte, so an endless stream is refused after
// 16 MB instead of filling memory, and a large file is refused by its size unread.
#include "files/import/pointer_input.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <istream>

namespace glyph {

namespace {

// Loads a whole input into memory under a fixed size bound, and finds the mask file that belongs
// to an X bitmap. Standard input and regular files both go through ReadStream, which enforces the
// bound while it reads; a refusal returns nothing and leaves its message in error. The mask search
// only tests names beside the source and opens no file.
std::string LimitMessage(const std::string& name) {
    return name + ": larger than " + std::to_string(kInputLimitBytes / (1024 * 1024)) +
           " MB, which no pointer file is; glyphconv does not read it";
}

std::optional<std::string> ReadStream(std::istream& stream, const std::string& name,
                                      std::string& error) {
    std::string bytes;
    std::array<char, 65536> block{};
    // The last, short read ends the loop by setting the stream's fail state, but its bytes are
    // still appended first.
    while (stream) {
        stream.read(block.data(), static_cast<std::streamsize>(block.size()));
        bytes.append(block.data(), static_cast<size_t>(stream.gcount()));
        if (bytes.size() > kInputLimitBytes) {
            error = LimitMessage(name);
            return std::nullopt;
        }
    }
    // Reaching the end also sets the fail bit, so only bad() tells a real read error from a normal
    // end.
    if (stream.bad()) {
        error = name + ": the read failed";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ReadBoundedInput(const std::string& path, std::istream& in,
                                            std::string& error) {
    if (path == "-") {
        return ReadStream(in, "standard input", error);
    }
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = path + ": " +
                (std::filesystem::exists(path, code) ? "not a regular file" : "no such file");
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, code);
    // A size that cannot be had is no error here, since ReadStream checks the bound again.
    if (!code && size > kInputLimitBytes) {
        error = LimitMessage(path);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    return ReadStream(file, path, error);
}

std::optional<std::string> FindXBitmapMask(const std::string& path) {
    if (path == "-") {
        return std::nullopt;
    }
    const std::filesystem::path source(path);
    const std::string stem = source.stem().string();
    const std::string extension = source.extension().string();
    // For "cat.xbm" this tries "cat_mask.xbm", "catmsk.xbm" and "catMask.xbm" in that order, and
    // the first regular file wins.
    for (const char* suffix : {"_mask", "msk", "Mask"}) {
        const std::filesystem::path mask = source.parent_path() / (stem + suffix + extension);
        std::error_code code;
        if (std::filesystem::is_regular_file(mask, code)) {
            return mask.string();
        }
    }
    return std::nullopt;
}

}  // namespace glyph
