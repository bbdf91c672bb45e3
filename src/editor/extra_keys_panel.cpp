// The panel is drawn like the save dialog's format screen, from the same frame, so it
// reads as one of the program's own screens.
#include "editor/extra_keys_panel.h"

#include "editor/editor_screen.h"
#include "files/dialog_panel.h"

namespace glyph {

namespace {

constexpr std::string_view kTitle = "       EXTRA KEYS";

constexpr PanelLine kLines[] = {
    {10, " Keys beside those of the help list:"},
    {12, "  H        set the hot spot: click a grid"},
    {13, "           cell (Esc cancels)"},
    {14, "  Ctrl+Z   undo"},
    {15, "  Ctrl+Y   redo (also Ctrl+Shift+Z)"},
    {16, "  M        mirror left-right"},
    {17, "  F        flip top-bottom"},
    {18, "  O        rotate a quarter turn clockwise"},
    {19, "  Arrows   shift the image by one cell"},
    {20, "  V        preview in the next video mode"},
    {21, "  F1       this list"},
    {22, "  Transforms move the hot spot too."},
    {24, "  Press any key to return.", 12},
};

}  // namespace

void ShowExtraKeysPanel(EditorSession& session) {
    Display& display = session.display;
    // The editor's texts take the colour left current, so the panel's own colours must
    // not reach them.
    const int textColour = display.TextColor();
    session.mouse.MouseHide();
    DrawDialogFrame(display, 400, 395, kTitle);
    PrintPanelLines(display, 15, kLines);
    // An extended key arrives as two characters; both are taken, so that nothing of
    // the key that closed the panel reaches the editor.
    if (display.WaitKey() == '\0') {
        display.WaitKey();
    }
    const int16_t pen = session.drawColor;
    display.SetTextColor(textColour);
    DrawEditorScreen(session);
    session.drawColor = pen;
    session.mouse.MouseHide();
    DrawPenIndicator(display, pen);
    session.mouse.MouseShow();
}

}  // namespace glyph
