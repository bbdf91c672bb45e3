// The item rules: blanks skipped before an item; a quoted item runs to its closing
// quote; any other item runs to a comma or a line end. A line ends with a carriage
// return and the line feed behind it, or with a line feed alone as text files on
// this system do (and a carriage return right behind that line feed).
#include "formats/editor/item_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace glyph {

namespace {
constexpr uint8_t kCtrlZ = 26;
constexpr int kEnd = -1;
}  // namespace

size_t MemoryByteSource::Read(uint8_t* into, size_t capacity) {
    const size_t count = std::min(capacity, bytes_.size() - at_);
    std::memcpy(into, bytes_.data() + at_, count);
    at_ += count;
    return count;
}

size_t ByteViewSource::Read(uint8_t* into, size_t capacity) {
    const size_t count = std::min(capacity, bytes_.size() - at_);
    std::memcpy(into, bytes_.data() + at_, count);
    at_ += count;
    return count;
}

size_t SizeLimitedSource::Read(uint8_t* into, size_t capacity) {
    if (tooLarge_) {
        return 0;
    }
    const size_t got = inner_.Read(into, capacity);
    total_ += got;
    if (total_ > limit_) {
        tooLarge_ = true;
        return 0;
    }
    return got;
}

int SizeLimitedSource::ReadErrno() const {
    return tooLarge_ ? EFBIG : inner_.ReadErrno();
}

bool ItemReader::Refill() {
    if (ended_) {
        return false;
    }
    at_ = 0;
    filled_ = source_.Read(buffer_.data(), buffer_.size());
    // Nothing behind a Ctrl-Z is ever read: the data ends there.
    const void* ctrlZ = std::memchr(buffer_.data(), kCtrlZ, filled_);
    if (ctrlZ != nullptr) {
        filled_ = static_cast<size_t>(static_cast<const uint8_t*>(ctrlZ) - buffer_.data());
        ended_ = true;
    }
    if (filled_ == 0) {
        ended_ = true;
        return false;
    }
    return true;
}

void ItemReader::TakeLineEnd() {
    const int first = Peek();
    if (first != '\r' && first != '\n') {
        return;
    }
    Take();
    // CR LF is one line end; so is LF CR, which a lone line feed would otherwise
    // turn into an empty line.
    const int partner = static_cast<unsigned char>(first == '\r' ? '\n' : '\r');
    if (Peek() == partner) {
        Take();
    }
}

bool ItemReader::AtEndOfData() {
    return Peek() == kEnd;
}

namespace {

// Characters that need no rule of their own inside an unquoted item once it has begun:
// everything but the blank, the separators and the NUL, which is dropped.
inline bool IsOrdinary(uint8_t c) {
    return c != ' ' && c != ',' && c != '\r' && c != '\n' && c != '\0';
}

// Collects an item's characters, keeping the prefix and the length with trailing
// blanks held back until something else follows them.
class ItemBuilder {
  public:
    explicit ItemBuilder(ItemSummary& item) : item_(item) {
        item_.prefix.clear();
        item_.length = 0;
    }
    void Add(char c) {
        if (c == ' ') {
            ++pendingBlanks_;
            return;
        }
        while (pendingBlanks_ > 0) {
            Keep(' ');
            --pendingBlanks_;
        }
        Keep(c);
    }
    void AddBlanks(size_t count) { pendingBlanks_ += count; }
    // Quoted items keep their blanks at the end.
    void AddVerbatim(char c) { Keep(c); }
    // A run of characters that are neither blanks nor separators.
    void AddRun(const uint8_t* run, size_t count) {
        Add(static_cast<char>(run[0]));
        const size_t room =
            ItemSummary::kPrefixLength - std::min(item_.prefix.size(), ItemSummary::kPrefixLength);
        const size_t copied = std::min(room, count - 1);
        item_.prefix.append(reinterpret_cast<const char*>(run + 1), copied);
        item_.length += count - 1;
    }

  private:
    void Keep(char c) {
        if (item_.prefix.size() < ItemSummary::kPrefixLength) {
            item_.prefix.push_back(c);
        }
        ++item_.length;
    }

    ItemSummary& item_;
    size_t pendingBlanks_ = 0;
};

}  // namespace

void ItemReader::SkipBlanks() {
    // A block at a time: a file may be megabytes of blanks.
    while (Peek() == ' ') {
        while (at_ < filled_ && buffer_[at_] == ' ') {
            ++at_;
        }
    }
}

ItemRead ItemReader::ReadItem(ItemSummary& item) {
    SkipBlanks();
    if (Peek() == kEnd) {
        return source_.ReadErrno() != 0 ? ItemRead::ReadError : ItemRead::PastEndOfData;
    }
    ItemBuilder builder(item);

    if (Peek() == '"') {
        Take();
        while (Peek() != kEnd && Peek() != '"') {
            builder.AddVerbatim(static_cast<char>(Take()));
        }
        if (Peek() == '"') {
            Take();
            SkipBlanks();
            if (Peek() == ',') {
                Take();
            } else {
                TakeLineEnd();
            }
        }
        return source_.ReadErrno() != 0 ? ItemRead::ReadError : ItemRead::Item;
    }

    bool atStart = true;
    while (true) {
        const int c = Peek();
        if (c == kEnd) {
            break;
        }
        if (!atStart && IsOrdinary(static_cast<uint8_t>(c))) {
            // Most of a file is runs of ordinary characters: take them in one go.
            const size_t start = at_;
            while (at_ < filled_ && IsOrdinary(buffer_[at_])) {
                ++at_;
            }
            builder.AddRun(buffer_.data() + start, at_ - start);
            continue;
        }
        if (!atStart && c == ' ') {
            const size_t start = at_;
            while (at_ < filled_ && buffer_[at_] == ' ') {
                ++at_;
            }
            builder.AddBlanks(at_ - start);
            continue;
        }
        if (c == '\r' || c == '\n') {
            TakeLineEnd();
            break;
        }
        Take();
        if (c == ',') {
            break;
        }
        if (c == '\0') {
            continue;
        }
        if (atStart && c == '\t') {
            continue;
        }
        atStart = false;
        builder.Add(static_cast<char>(c));
    }
    return source_.ReadErrno() != 0 ? ItemRead::ReadError : ItemRead::Item;
}

}  // namespace glyph
