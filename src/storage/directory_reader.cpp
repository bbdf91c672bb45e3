// The directory search over opendir/readdir, delivering DOS-shaped records.
#include "storage/directory_reader.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace glyph {

// Runs one directory search whose state lives in the object between calls. A starting call splits
// the pattern into folder and name part, stores the mask and opens the stream; each continuing
// call reads on from there until an entry passes the filters and fills the record. A folder that
// cannot be opened ends just like an exhausted one, with the end mark in byte 11. The stream stays
// open until the next search or destruction.
DirectoryReader::~DirectoryReader() {
    Close();
}

// Resetting the pointer makes a second call harmless and stops the read loop from using a closed
// stream.
void DirectoryReader::Close() {
    if (stream_ != nullptr) {
        closedir(stream_);
        stream_ = nullptr;
    }
}

bool MatchesDosPattern(std::string_view name, std::string_view pattern) {
    // fnmatch alone would refuse "README" for "*.*", since it wants a real dot.
    if (pattern == "*.*" || pattern == "*") {
        return true;
    }
    // "NAME.*" also matches a NAME without extension, as on DOS.
    if (pattern.size() > 2 && pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
        MatchesDosPattern(name, pattern.substr(0, pattern.size() - 2))) {
        // "README" against "READ*.*" gets here: without its last two characters the pattern is
        // "READ*", which matches.
        return true;
    }
    // fnmatch needs NUL-terminated text, which a view, above all one cut by the recursion, does
    // not promise.
    const std::string patternText(pattern);
    const std::string nameText(name);
    return fnmatch(patternText.c_str(), nameText.c_str(), FNM_CASEFOLD) == 0;
}

namespace {

void PutLittle16(std::array<uint8_t, 20>& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void FillDosStamp(std::array<uint8_t, 20>& bytes, time_t modified) {
    std::tm local{};
    localtime_r(&modified, &local);
    // The year has seven bits counted from 1980, so 2107 (127) is the last that fits.
    const int year = std::clamp(local.tm_year + 1900, 1980, 2107);
    // Seconds are stored halved: 13:45:30 gives 26624 + 1440 + 15 = 28079.
    const auto time = static_cast<uint16_t>(local.tm_hour * 2048 + local.tm_min * 32 +
                                            std::min(local.tm_sec, 59) / 2);
    const auto date =
        static_cast<uint16_t>((year - 1980) * 512 + (local.tm_mon + 1) * 32 + local.tm_mday);
    PutLittle16(bytes, 12, time);
    PutLittle16(bytes, 14, date);
}

}  // namespace

void DirectoryReader::ReadDirectory(int16_t findNext, std::string_view pattern, int16_t attrMask,
                                    DirRecord& record) {
    // Returns before Close, so an earlier search stays as it was.
    if (findNext == 0 && pattern.empty()) {
        record.bytes[11] = kEndOfEntries;
        return;
    }
    if (findNext == 0) {
        Close();
        const std::filesystem::path patternPath(pattern);
        // An absolute folder in the pattern replaces base_ altogether.
        directory_ = base_ / patternPath.parent_path();
        namePattern_ = patternPath.filename().string();
        mask_ = static_cast<uint8_t>(attrMask & 0xFF);
        stream_ = opendir(directory_.c_str());
    }
    while (stream_ != nullptr) {
        const dirent* entry = readdir(stream_);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name = entry->d_name;
        if (name.starts_with(".") || !MatchesDosPattern(name, namePattern_)) {
            continue;
        }
        // Links are followed, so a dangling one fails here and is skipped.
        struct stat info {};
        // Relative to the open directory: no path is built or walked again per entry.
        if (fstatat(dirfd(stream_), entry->d_name, &info, 0) != 0) {
            continue;
        }
        uint8_t attribute = 0;
        if (S_ISDIR(info.st_mode)) {
            if ((mask_ & kAttrDirectory) == 0) {
                continue;
            }
            attribute = kAttrDirectory;
        } else if (S_ISREG(info.st_mode)) {
            attribute = kAttrArchive;
        } else {
            continue;  // devices, FIFOs and sockets are never offered to open
        }
        if ((info.st_mode & S_IWUSR) == 0) {
            attribute |= kAttrReadOnly;
        }

        std::fill(record.bytes.begin(), record.bytes.begin() + 11, ' ');
        // Splits at the first dot: "archive.tar.gz" becomes "archive" and "tar".
        const size_t dot = name.find('.');
        const std::string_view base = name.substr(0, dot);
        std::copy_n(base.begin(), std::min<size_t>(base.size(), 8), record.bytes.begin());
        if (dot != std::string_view::npos) {
            const std::string_view extension = name.substr(dot + 1);
            std::copy_n(extension.begin(), std::min<size_t>(extension.size(), 3),
                        record.bytes.begin() + 8);
        }
        record.bytes[11] = attribute;
        FillDosStamp(record.bytes, info.st_mtime);
        // Sizes beyond 32 bits are capped at 4294967295 instead of wrapping round.
        const auto size = static_cast<uint32_t>(
            std::min<uint64_t>(static_cast<uint64_t>(info.st_size), UINT32_MAX));
        for (size_t i = 0; i < 4; ++i) {
            record.bytes[16 + i] = static_cast<uint8_t>(size >> (8 * i));
        }
        record.fullName = std::string(name);
        return;
    }
    // Only the attribute changes; the name fields may still hold the previous entry.
    record.bytes[11] = kEndOfEntries;
}

}  // namespace glyph
