// Reading a text file item by item, as a BASIC INPUT statement reads a data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glyph {

// Bytes in order; Next returns -1 after the last.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual int Next() = 0;
    // 0, or the errno of a failed read.
    virtual int ReadErrno() const { return 0; }
};

class MemoryByteSource final : public ByteSource {
  public:
    explicit MemoryByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
    int Next() override {
        return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : -1;
    }

  private:
    std::string bytes_;
    size_t at_ = 0;
};

// What the load keeps of an item, so that memory does not grow with the item: its
// first characters and its length after the trims.
struct ItemSummary {
    std::string prefix;  // at most kPrefixLength characters
    size_t length = 0;
    static constexpr size_t kPrefixLength = 16;
};

enum class ItemRead { Item, PastEndOfData, ReadError };

class ItemReader {
  public:
    explicit ItemReader(ByteSource& source) : source_(source) {}

    // True when nothing but the end of the data is left: the end of the file, or a
    // Ctrl-Z, behind which nothing is ever read.
    bool AtEndOfData();
    // Reads the next item. PastEndOfData when only blanks remain before the end.
    ItemRead ReadItem(ItemSummary& item);

  private:
    int Peek();
    int Take();

    ByteSource& source_;
    int lookahead_ = -2;  // -2: nothing looked at yet
    bool ended_ = false;
};

}  // namespace glyph
