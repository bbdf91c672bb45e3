// Listing a directory's entries one at a time, as 20-byte DOS directory records.
#pragma once

#include <dirent.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/little_endian.h"

namespace glyph {

inline constexpr uint8_t kEndOfEntries = 255;

// The record's 20 bytes at their fixed offsets: name 0-7, extension 8-10, attribute
// 11, time 12-13, date 14-15, size 16-19 (little-endian). Beside it, the entry's full
// name: on this system names are not 8.3, and a cut name would not open.
struct DirRecord {
    std::array<uint8_t, 20> bytes{};
    std::string fullName;

    [[nodiscard]] std::string_view Name() const {
        return {reinterpret_cast<const char*>(bytes.data()), 8};
    }
    [[nodiscard]] std::string_view Extension() const {
        return {reinterpret_cast<const char*>(bytes.data() + 8), 3};
    }
    [[nodiscard]] uint8_t Attribute() const { return bytes[11]; }
    [[nodiscard]] uint16_t Time() const { return static_cast<uint16_t>(Get16(bytes, 12)); }
    [[nodiscard]] uint16_t Date() const { return static_cast<uint16_t>(Get16(bytes, 14)); }
    [[nodiscard]] uint32_t Size() const { return Get32(bytes, 16); }
};

// Attribute bits as DOS gives them.
inline constexpr uint8_t kAttrReadOnly = 1;
inline constexpr uint8_t kAttrHidden = 2;
inline constexpr uint8_t kAttrSystem = 4;
inline constexpr uint8_t kAttrDirectory = 16;
inline constexpr uint8_t kAttrArchive = 32;

// One search at a time, in the place of DOS's search area. Patterns are resolved
// against baseDirectory.
class DirectoryReader {
  public:
    explicit DirectoryReader(std::filesystem::path baseDirectory = ".")
        : base_(std::move(baseDirectory)) {}
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // findNext 0 starts a search with pattern (DOS wildcards) and attrMask; any other
    // value continues it. The record gets the next entry, or attribute 255 when none
    // is left. Entries whose name begins with "." are never delivered; only regular
    // files (and links to them) and, where the mask asks, directories are.
    void ReadDirectory(int16_t findNext, std::string_view pattern, int16_t attrMask,
                       DirRecord& record);

  private:
    void Close();

    std::filesystem::path base_;
    std::filesystem::path directory_;
    std::string namePattern_;
    uint8_t mask_ = 0;
    DIR* stream_ = nullptr;
};

// DOS wildcard matching of a name against a pattern ("*.*" matches every name).
bool MatchesDosPattern(std::string_view name, std::string_view pattern);

}  // namespace glyph
