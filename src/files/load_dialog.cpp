// The load dialog: panel, sorted listing, picker, validated load.
#include "files/load_dialog.h"

#include "files/dialog_panel.h"
#include "files/directory_reader.h"
#include "files/file_names.h"
#include "files/file_picker.h"
#include "files/validated_load.h"

namespace glyph {

namespace {

void DrawLoadPanel(Display& display) {
    display.FillBox(100, 100, 500, 400, 15);
    display.FillBox(105, 105, 495, 395, 0);
    display.FillBox(245, 105, 250, 395, 15);
    display.SetTextColor(15);
    static constexpr PanelLine kLines[] = {
        {8, "       LOAD FILE"},
        {10, "Use the up/down arrow keys"},
        {11, "to highlight the mouse    "},
        {12, "cursor data file that you "},
        {13, "want to edit.             "},
        {15, "Press the Enter key to    "},
        {16, "load the file into the    "},
        {17, "mouse cursor editor.      "},
        {18, "                          "},
        {19, "Press Esc to cancel.      "},
    };
    PrintPanelLines(display, 35, kLines);
}

// One pass collects every name the search delivers, however many, into the list
// (index 0 unused); the list is then sorted, as the search's order is arbitrary here.
void ListDirectory(DialogContext& context) {
    DirectoryReader reader(context.directory);
    DirRecord record;
    std::vector<std::string> names;
    reader.ReadDirectory(0, "*.*", 7, record);
    while (record.Attribute() != kEndOfEntries) {
        names.push_back(record.fullName);
        reader.ReadDirectory(-1, "", 0, record);
    }
    SortNamesIgnoringCase(names);
    context.fileList.assign(1, std::string());
    context.fileList.insert(context.fileList.end(), std::make_move_iterator(names.begin()),
                            std::make_move_iterator(names.end()));
}

}  // namespace

std::optional<std::filesystem::path> LoadDialog(DialogContext& context) {
    Display& display = context.display;
    context.mouse.MouseHide();
    DrawLoadPanel(display);
    ListDirectory(context);
    // The picker shows names as the screen can; the load opens the real name.
    const size_t chosen = PickFile(display, PickerNames(context.fileList));
    std::optional<std::filesystem::path> loaded;
    if (chosen != 0) {
        const std::filesystem::path path = context.directory / context.fileList[chosen];
        const LoadResult result = LoadBinaryPointerFile(path, context.maskRows);
        if (result.outcome == LoadOutcome::Loaded) {
            context.hotSpotX = result.hotSpot.x;
            context.hotSpotY = result.hotSpot.y;
            loaded = path;
        } else if (result.outcome == LoadOutcome::Rejected) {
            display.Beep();
        } else if (result.outcome == LoadOutcome::Failed) {
            // Rows 21-22 of the help side are blank.
            const int colour = display.TextColor();
            ShowFileError(display, result.error, {21, 35, true, 251, 495});
            // The editor's labels take the colour the file list left current.
            display.SetTextColor(colour);
        }
    }
    context.mouse.MouseShow();
    return loaded;
}

}  // namespace glyph
