// The line entry's caret: an underline, or a block while inserting, at one text cell.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen.h"

namespace glyph {

// Graphics mode has no hardware cursor, so the caret is drawn into the screen. The
// cell's pixels are kept while it shows and put back when it goes, which leaves the
// screen exactly as the entry drew it.
class TextCaret {
  public:
    explicit TextCaret(Screen& screen) : screen_(screen) {}
    ~TextCaret() { Hide(); }
    TextCaret(const TextCaret&) = delete;
    TextCaret& operator=(const TextCaret&) = delete;

    // An underline over the cell's two lowest pixel rows, or the whole cell in
    // inverse video, in colour.
    void Show(int row, int column, bool block, uint8_t colour);
    void Hide();
    [[nodiscard]] bool Shown() const { return shown_; }

  private:
    static constexpr int kCellWidth = 8;
    static constexpr int kCellHeight = 16;

    Screen& screen_;
    std::array<uint8_t, kCellWidth * kCellHeight> saved_{};
    int left_ = 0;
    int top_ = 0;
    bool shown_ = false;
};

}  // namespace glyph
