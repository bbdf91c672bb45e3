// Typing one line at the text cursor: echo, wrapping, editing keys and the bell.
#pragma once

#include <functional>
#include <string>

#include "platform/text_layer.h"

namespace glyph {

inline constexpr size_t kLineEntryLimit = 255;
// The caret shows and hides once each in this time, about the PC's own blink rate.
inline constexpr int kCaretBlink_ms = 265;

class LineEntry {
  public:
    // Returns the next key, or "" when timeout_ms passed without one.
    using KeySource = std::function<std::string(int timeout_ms)>;
    using Bell = std::function<void()>;

    LineEntry(TextLayer& text, KeySource nextKey, Bell bell)
        : text_(text), nextKey_(std::move(nextKey)), bell_(std::move(bell)) {}

    // Reads keys until Enter and returns the entry as shown.
    std::string Run();

  private:
    // Waits for a key with the caret blinking at the text cursor; the caret is gone
    // again when the key returns, so the entry's own painting never meets it.
    std::string NextKeyWithCaret();
    void TypeCharacter(char c);
    // Repaints the entry from index `from` on and blanks `extraCells` cells behind it.
    void Repaint(size_t from, size_t extraCells);
    void PlaceTextCursor(size_t index);
    // Text row and column of the cell that shows entry character `index`, scrolling
    // the screen when the entry grows past row 29.
    std::pair<int, int> CellOf(size_t index);

    TextLayer& text_;
    KeySource nextKey_;
    Bell bell_;
    std::string entry_;
    size_t cursor_ = 0;
    bool inserting_ = false;
    int startRow_ = 1;
    int startColumn_ = 1;
};

}  // namespace glyph
