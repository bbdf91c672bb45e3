// Files for a test: a fresh directory of its own, and whole files read and written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glyph::testing {

// A fresh empty directory, removed with the object. When none can be made the test
// stops there (an exception gtest reports), rather than going on without one.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The names in a directory, sorted.
std::vector<std::string> Names(const std::filesystem::path& directory);
std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace glyph::testing
