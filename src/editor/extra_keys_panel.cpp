// The panel is drawn like the save dialog's format screen, from the same frame, so it
// reads as one of the program's own screens. Its rows come from the command table, and
// the frame ends below its last row, so a command added to the table is listed too.
#include "editor/extra_keys_panel.h"

#include <string>
#include <vector>

#include "editor/command_table.h"
#include "editor/dialogs/dialog_panel.h"
#include "editor/editor_screen.h"
#include "editor/pen_swatches.h"
#include "platform/screen.h"

namespace glyph {

namespace {

constexpr std::string_view kTitle = "       EXTRA KEYS";
constexpr int kFirstEntryRow = 12;

}  // namespace

std::vector<ExtraKeysLayout> LayOutExtraKeys(std::span<const Command> commands) {
    std::vector<ExtraKeysLayout> pages(1);
    for (const Command& command : commands) {
        const std::vector<std::string> lines = PanelEntryLines(std::span(&command, 1));
        if (pages.back().entries.size() + lines.size() > kExtraKeysPageLines) {
            pages.emplace_back();
        }
        pages.back().entries.insert(pages.back().entries.end(), lines.begin(), lines.end());
    }
    for (ExtraKeysLayout& layout : pages) {
        layout.noteRow = kFirstEntryRow + static_cast<int>(layout.entries.size()) + 1;
        layout.closeRow = layout.noteRow + 1;
        layout.closeText =
            &layout == &pages.back() ? "  Press any key to return." : "  Press any key for more.";
        // The panel's black inside ends 11 pixels into the row below the last line, and
        // its white frame 5 pixels below that, as the save dialog's format screen does.
        layout.innerBottom = layout.closeRow * kCellHeight + 11;
        layout.outerBottom = layout.innerBottom + 5;
    }
    return pages;
}

void ShowExtraKeysPanel(EditorSession& session) {
    Display& display = session.display;
    // The editor's texts take the colour left current, so the panel's own colours must
    // not reach them.
    const int textColour = display.TextColor();
    session.mouse.MouseHide();
    const std::vector<ExtraKeysLayout> pages = LayOutExtraKeys(EditorCommands());
    for (const ExtraKeysLayout& layout : pages) {
        std::vector<PanelLine> lines = {{10, " Keys beside those of the help list:"}};
        for (size_t i = 0; i < layout.entries.size(); ++i) {
            lines.push_back({kFirstEntryRow + static_cast<int>(i), layout.entries[i]});
        }
        lines.push_back({layout.noteRow, "  Transforms move the hot spot too."});
        lines.push_back({layout.closeRow, layout.closeText, 12});
        // A later page may be shorter than the one before it: the longer frame's foot
        // is cleared.
        if (&layout != &pages.front()) {
            display.FillBox(100, 100, 500, kScreenHeight - 1, 0);
        }
        DrawDialogFrame(display, static_cast<int16_t>(layout.outerBottom),
                        static_cast<int16_t>(layout.innerBottom), kTitle);
        PrintPanelLines(display, 15, lines);
        // An extended key arrives as two characters; both are taken, so that nothing
        // of the key that closed the panel reaches the editor.
        if (display.WaitKey() == '\0') {
            display.WaitKey();
        }
    }
    const Pen pen = session.pen;
    display.SetTextColor(textColour);
    DrawEditorScreen(session);
    session.pen = pen;
    session.mouse.MouseHide();
    DrawPenIndicator(display, GridColour(pen));
    session.mouse.MouseShow();
}

}  // namespace glyph
