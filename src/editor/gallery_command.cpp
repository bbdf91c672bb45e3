// The gallery's panel is the load dialog's, with its own title and help, so that it is
// used exactly as L is: the arrow keys (Page Up, Page Down, Home, End), Enter and Esc.
#include "editor/gallery_command.h"

#include <string>
#include <vector>

#include "editor/dialogs/dialog_panel.h"
#include "editor/dialogs/file_picker.h"
#include "editor/editor_screen.h"
#include "formats/editor/gallery.h"

namespace glyph {

namespace {

void DrawGalleryPanel(Display& display) {
    static constexpr PanelLine kLines[] = {
        {8, "       GALLERY"},
        {10, "Use the up/down arrow keys"},
        {11, "to highlight a ready      "},
        {12, "pointer to start from.    "},
        {15, "Press the Enter key to    "},
        {16, "put it in the grid, with  "},
        {17, "its hot spot (Ctrl+Z      "},
        {18, "takes it back).           "},
        {19, "Press Esc to cancel.      "},
    };
    DrawPickerPanel(display, kLines);
}

}  // namespace

void GalleryCommand(EditorSession& session, const PassInput& /*input*/) {
    Display& display = session.display;
    // The editor's texts take the colour left current; unlike L's, this panel gives
    // back the one they had, so that leaving it shows the screen as it was.
    const int textColour = display.TextColor();
    session.mouse.MouseHide();
    DrawGalleryPanel(display);
    std::vector<std::string> shown = {""};
    for (const GalleryEntry& entry : GalleryEntries()) {
        shown.emplace_back(entry.label);
    }
    const size_t chosen = PickFile(display, shown);
    if (chosen != 0) {
        if (const auto pointer = LoadGalleryPointer(GalleryEntries()[chosen - 1].fileName)) {
            session.shape.image = *pointer;
        } else {
            display.Beep();
        }
    }
    display.DiscardHeldKeys();
    display.SetTextColor(textColour);
    session.mouse.MouseShow();
    DrawEditorScreen(session);
}

}  // namespace glyph
