// The picker draws its window on rows 8-24 at column 15 and scrolls as little as the
// selection needs.
#include "editor/dialogs/file_picker.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace glyph {

namespace {

constexpr int kFirstRow = 8;
constexpr int kColumn = 15;
constexpr size_t kNameField = 12;

std::string NameField(const std::string& name) {
    std::string field = name.substr(0, kNameField);
    field.resize(kNameField, ' ');
    return field;
}

void DrawWindow(Display& display, const std::vector<std::string>& list, size_t count,
                size_t firstVisible, size_t selected) {
    for (int line = 0; line < kPickerRows; ++line) {
        const size_t i = firstVisible + static_cast<size_t>(line);
        display.Locate(kFirstRow + line, kColumn);
        if (i > count) {
            // Blanks keep whatever colour was set last.
            display.PrintText(std::string(kNameField, ' '), false);
        } else if (i == selected) {
            display.SetTextColor(9);
            display.PrintText("*" + NameField(list[i]), false);
        } else {
            display.SetTextColor(11);
            display.PrintText(" " + NameField(list[i]), false);
        }
    }
}

// Moves the selection to target (already within 1 to count) and scrolls the window
// as little as keeps it visible, so a move by one entry scrolls by one.
void Select(size_t target, size_t& selected, size_t& firstVisible) {
    constexpr auto kRows = static_cast<size_t>(kPickerRows);
    selected = target;
    if (selected < firstVisible) {
        firstVisible = selected;
    } else if (selected > firstVisible + kRows - 1) {
        firstVisible = selected - (kRows - 1);
    }
}

}  // namespace

size_t PickFile(Display& display, const std::vector<std::string>& shown) {
    constexpr auto kRows = static_cast<size_t>(kPickerRows);
    const size_t count = shown.empty() ? 0 : shown.size() - 1;
    size_t firstVisible = 1;
    size_t selected = 1;
    while (true) {
        DrawWindow(display, shown, count, firstVisible, selected);
        while (true) {
            const std::string key = display.ReadKey();
            if (key == keys::kEscapeKey) {
                return 0;
            }
            if (key == keys::kEnterKey && count > 0) {
                return selected;
            }
            if (!keys::IsExtended(key) || count == 0) {
                continue;
            }
            size_t target = selected;
            switch (keys::ScanCodeOf(key)) {
                case keys::ScanCode::Down:
                    target = std::min(selected + 1, count);
                    break;
                case keys::ScanCode::Up:
                    target = std::max<size_t>(selected - 1, 1);
                    break;
                case keys::ScanCode::PageDown:
                    target = std::min(selected + kRows, count);
                    break;
                case keys::ScanCode::PageUp:
                    target = selected > kRows ? selected - kRows : 1;
                    break;
                case keys::ScanCode::Home:
                    target = 1;
                    break;
                case keys::ScanCode::End:
                    target = count;
                    break;
                default:
                    break;
            }
            // A key that moves nothing draws nothing, as Down on the last entry.
            if (target != selected) {
                Select(target, selected, firstVisible);
                break;
            }
        }
    }
}

}  // namespace glyph
