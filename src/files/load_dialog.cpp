// The load dialog: panel, sorted listing, picker, validated load, and the other
// pointer formats for a file the binary check refuses.
#include "files/load_dialog.h"

#include "files/dialog_panel.h"
#include "files/directory_reader.h"
#include "files/file_names.h"
#include "files/file_picker.h"
#include "files/import/imported_load.h"
#include "files/validated_load.h"

namespace glyph {

namespace {

void DrawLoadPanel(Display& display) {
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
    DrawPickerPanel(display, kLines);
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

// Rows 21-23 of the help side are blank.
constexpr ErrorPlace kMessagePlace{21, 35, true, 251, 495};

// A file the binary check refused may be one of the other pointer formats; one that
// only glyphconv can take in is refused with the reason and the way to bring it in.
void LoadOtherFormat(DialogContext& context, const std::filesystem::path& path) {
    Display& display = context.display;
    const ImportedLoad load = LoadImportedPointer(path, context.maskRows);
    if (load.outcome == ImportOutcome::Loaded) {
        context.hotSpotX = static_cast<int16_t>(load.hotSpotX);
        context.hotSpotY = static_cast<int16_t>(load.hotSpotY);
    } else if (load.outcome == ImportOutcome::NotAPointer) {
        display.Beep();
    } else if (load.outcome == ImportOutcome::NeedsGlyphconv) {
        const int colour = display.TextColor();
        const std::string_view lines[] = {load.reason, "Convert it with glyphconv."};
        ShowPanelMessage(display, lines, kMessagePlace);
        display.SetTextColor(colour);
    }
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
            LoadOtherFormat(context, path);
        } else if (result.outcome == LoadOutcome::Failed) {
            const int colour = display.TextColor();
            ShowFileError(display, result.error, kMessagePlace);
            // The editor's labels take the colour the file list left current.
            display.SetTextColor(colour);
        }
    }
    context.mouse.MouseShow();
    return loaded;
}

}  // namespace glyph
