// Line entry keys. Overwriting is the initial state; Insert toggles inserting. Esc
// erases the whole entry, so a half-typed name can be given up and Enter then cancels.
#include "platform/line_entry.h"

#include "platform/key_codes.h"

namespace glyph {

using keys::ScanCode;

std::pair<int, int> LineEntry::CellOf(size_t index) {
    while (true) {
        // Counts cells from column 1 of the start row. From column 5, index 0 is linear 4, which
        // gives column 5 again; linear kTextColumns wraps to column 1 of the next row.
        const size_t linear = static_cast<size_t>(startColumn_ - 1) + index;
        const int row = startRow_ + static_cast<int>(linear / kTextColumns);
        const int column = static_cast<int>(linear % kTextColumns) + 1;
        if (row <= 29 || startRow_ <= 1) {
            return {row, column};
        }
        // Scrolling lifts the text already shown, so the start row must go up with it. An entry
        // begun on row 29 that reaches row 30 scrolls once: the start becomes 28 and the cell is
        // on row 29.
        text_.ScrollUp();
        --startRow_;
    }
}

void LineEntry::Repaint(size_t from, size_t extraCells) {
    for (size_t i = from; i < entry_.size() + extraCells; ++i) {
        const auto [row, column] = CellOf(i);
        // CellOf stops scrolling once the entry starts on row 1, so a long entry can run past the
        // screen. Rows only grow with the index, so no later cell would fit either.
        if (row > kTextRows) {
            break;
        }
        text_.PaintCell(row, column,
                        i < entry_.size() ? static_cast<unsigned char>(entry_[i]) : ' ');
    }
}

void LineEntry::PlaceTextCursor(size_t index) {
    const auto [row, column] = CellOf(index);
    text_.row = row;
    text_.column = column;
}

void LineEntry::TypeCharacter(char c) {
    // Overwriting doesn't lengthen the entry, so it skips the limit check and still works when the
    // entry is full. At the end of the entry both modes fall through to the insert below, which
    // appends.
    if (cursor_ < entry_.size() && !inserting_) {
        entry_[cursor_] = c;
        Repaint(cursor_, 0);
        ++cursor_;
        return;
    }
    if (entry_.size() >= kLineEntryLimit) {
        bell_();
        return;
    }
    entry_.insert(entry_.begin() + static_cast<std::ptrdiff_t>(cursor_), c);
    Repaint(cursor_, 0);
    ++cursor_;
}

std::string LineEntry::Run() {
    startRow_ = text_.row;
    startColumn_ = text_.column;
    if (startColumn_ > kTextColumns) {
        text_.LineEnd();
        // Read again because LineEnd moves the text cursor to another line.
        startRow_ = text_.row;
        startColumn_ = 1;
    }
    while (true) {
        PlaceTextCursor(cursor_);
        const std::string key = nextKey_();
        // Tested before the plain characters, since every extended key begins with the same NUL
        // and only its second byte tells them apart.
        if (keys::IsExtended(key)) {
            switch (keys::ScanCodeOf(key)) {
                case ScanCode::Left:
                    if (cursor_ > 0) {
                        --cursor_;
                    }
                    break;
                case ScanCode::Right:
                    if (cursor_ < entry_.size()) {
                        ++cursor_;
                    }
                    break;
                case ScanCode::Home:
                    cursor_ = 0;
                    break;
                case ScanCode::End:
                    cursor_ = entry_.size();
                    break;
                case ScanCode::Insert:
                    inserting_ = !inserting_;
                    break;
                case ScanCode::Delete:
                    if (cursor_ < entry_.size()) {
                        entry_.erase(cursor_, 1);
                        // The entry is now one shorter, so the extra cell blanks its old last
                        // character: "abcd" less its "b" paints "c", "d" and a space.
                        Repaint(cursor_, 1);
                    } else {
                        bell_();
                    }
                    break;
                default:
                    bell_();
                    break;
            }
            continue;
        }
        const char c = key.empty() ? '\0' : key[0];
        if (c == keys::kEnter) {
            break;
        }
        if (c == keys::kBackspace) {
            if (cursor_ == 0) {
                bell_();
                continue;
            }
            --cursor_;
            entry_.erase(cursor_, 1);
            Repaint(cursor_, 1);
        } else if (c == keys::kEscape) {
            // The length is taken before clearing, because Repaint needs it to know how many cells
            // to blank.
            const size_t shown = entry_.size();
            entry_.clear();
            cursor_ = 0;
            Repaint(0, shown);
        } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            // The test above compares as unsigned: code page 437 bytes from 128 up would be
            // negative in a signed char and be refused.
            TypeCharacter(c);
        } else {
            bell_();
        }
    }
    // Enter may come with the cursor in mid-entry; moving to the end first keeps later output from
    // landing on the entry's remaining rows.
    PlaceTextCursor(entry_.size());
    text_.LineEnd();
    return entry_;
}

}  // namespace glyph
