// Reading a text file item by item, as a BASIC INPUT statement reads a data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyph {

// Bytes in order, a block at a time; Read returns 0 after the last.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual size_t Read(uint8_t* into, size_t capacity) = 0;
    // 0, or the errno of a failed read.
    [[nodiscard]] virtual int ReadErrno() const { return 0; }
};

class MemoryByteSource final : public ByteSource {
  public:
    explicit MemoryByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
    size_t Read(uint8_t* into, size_t capacity) override;

  private:
    std::string bytes_;
    size_t at_ = 0;
};

// Bytes the caller holds and keeps alive while the source is read, read in place: a
// reader of bytes already in memory need not copy them.
class ByteViewSource final : public ByteSource {
  public:
    explicit ByteViewSource(std::string_view bytes) : bytes_(bytes) {}
    size_t Read(uint8_t* into, size_t capacity) override;

  private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// Passes another source's bytes on until more than limit of them have arrived; then
// it ends the data as a failed read would (EFBIG), so a file that keeps growing is
// never read without end.
class SizeLimitedSource final : public ByteSource {
  public:
    SizeLimitedSource(ByteSource& inner, uint64_t limit) : inner_(inner), limit_(limit) {}
    size_t Read(uint8_t* into, size_t capacity) override;
    [[nodiscard]] int ReadErrno() const override;
    [[nodiscard]] bool TooLarge() const { return tooLarge_; }

  private:
    ByteSource& inner_;
    uint64_t limit_;
    uint64_t total_ = 0;
    bool tooLarge_ = false;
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
    int Peek() {
        if (at_ == filled_ && !Refill()) {
            return -1;
        }
        return buffer_[at_];
    }
    int Take() {
        const int c = Peek();
        if (c != -1) {
            ++at_;
        }
        return c;
    }
    bool Refill();
    void SkipBlanks();
    // Takes one line end, if one is next: CR, LF, CR LF or LF CR.
    void TakeLineEnd();

    ByteSource& source_;
    std::vector<uint8_t> buffer_ = std::vector<uint8_t>(65536);
    size_t at_ = 0;
    size_t filled_ = 0;
    bool ended_ = false;
};

}  // namespace glyph
