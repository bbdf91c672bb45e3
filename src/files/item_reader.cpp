// The item rules: blanks skipped before an item; a quoted item runs to its closing
// quote; any other item runs to a comma or a carriage return; a lone line feed does
// not end an item.
#include "files/item_reader.h"

namespace glyph {

namespace {
constexpr int kCtrlZ = 26;
constexpr int kEnd = -1;
}  // namespace

int ItemReader::Peek() {
    if (ended_) {
        return kEnd;
    }
    if (lookahead_ == -2) {
        lookahead_ = source_.Next();
        if (lookahead_ == kCtrlZ || lookahead_ == kEnd) {
            ended_ = true;
            lookahead_ = kEnd;
        }
    }
    return lookahead_;
}

int ItemReader::Take() {
    const int c = Peek();
    if (c != kEnd) {
        lookahead_ = -2;
    }
    return c;
}

bool ItemReader::AtEndOfData() {
    return Peek() == kEnd;
}

namespace {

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
    // Quoted items keep their blanks at the end.
    void AddVerbatim(char c) { Keep(c); }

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

ItemRead ItemReader::ReadItem(ItemSummary& item) {
    while (Peek() == ' ') {
        Take();
    }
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
            while (Peek() == ' ') {
                Take();
            }
            if (Peek() == ',') {
                Take();
            } else if (Peek() == '\r') {
                Take();
                if (Peek() == '\n') {
                    Take();
                }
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
        Take();
        if (c == ',') {
            break;
        }
        if (c == '\r') {
            if (Peek() == '\n') {
                Take();
            }
            break;
        }
        if (c == '\n') {
            // A line feed not behind a carriage return is dropped, and so is a
            // carriage return right behind it.
            if (Peek() == '\r') {
                Take();
            }
            continue;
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
