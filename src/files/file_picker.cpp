// The picker draws its window on rows 8-24 at column 15 and scrolls by one entry.
#include "files/file_picker.h"

#include "platform/key_codes.h"

namespace glyph {

namespace {

// Lets the user move through a 1-based list until Enter or Esc. The outer loop redraws the window,
// while the inner one reads keys until one moves the selection, so other keys cause no redraw. The
// selection stays within the 17 visible entries because both move by one.
constexpr int kFirstRow = 8;
constexpr int kColumn = 15;
constexpr size_t kNameField = 12;

// Cuts or pads to exactly 12 bytes, so a short name wipes out a longer one drawn there before.
std::string NameField(const std::string& name) {
    std::string field = name.substr(0, kNameField);
    field.resize(kNameField, ' ');
    return field;
}

void DrawWindow(Display& display, const std::vector<std::string>& list, int count, int firstVisible,
                int selected) {
    // Entries start at 1, so the list must hold at least count + 1 strings.
    for (int line = 0; line < kPickerRows; ++line) {
        const int i = firstVisible + line;
        display.Locate(kFirstRow + line, kColumn);
        if (i > count) {
            // Blanks keep whatever colour was set last.
            display.PrintText(std::string(kNameField, ' '), false);
        } else if (i == selected) {
            display.SetTextColor(9);
            display.PrintText("*" + NameField(list[static_cast<size_t>(i)]), false);
        } else {
            display.SetTextColor(11);
            display.PrintText(" " + NameField(list[static_cast<size_t>(i)]), false);
        }
    }
}

}  // namespace

int16_t PickFile(Display& display, const std::vector<std::string>& list, const int16_t& count) {
    int firstVisible = 1;
    int selected = 1;
    while (true) {
        DrawWindow(display, list, count, firstVisible, selected);
        while (true) {
            const std::string key = display.ReadKey();
            if (key == keys::kEscapeKey) {
                return 0;
            }
            // Without the count check, an empty list would return 1, an entry that does not exist.
            if (key == keys::kEnterKey && count > 0) {
                return static_cast<int16_t>(selected);
            }
            if (keys::IsExtendedKey(key, keys::ScanCode::Down) && selected < count) {
                ++selected;
                // From firstVisible 1, moving to entry 18 exceeds 17, so the window then shows 2
                // to 18.
                if (selected > firstVisible + kPickerRows - 1) {
                    ++firstVisible;
                }
                break;
            }
            if (keys::IsExtendedKey(key, keys::ScanCode::Up) && selected > 1) {
                --selected;
                if (selected < firstVisible) {
                    --firstVisible;
                }
                break;
            }
        }
    }
}

}  // namespace glyph
