// The load dialog: panel, two-pass listing, picker, validated load, and the other
// pointer formats for a file the binary check refuses.
#include "files/load_dialog.h"

#include "files/dialog_panel.h"
#include "files/directory_reader.h"
#include "files/file_picker.h"
#include "files/import/imported_load.h"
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

// Two passes, as the directory search gives entries one at a time: count, then
// collect. The collecting pass stops at the end marker too, so a file deleted between
// the passes cannot leave a stale name in the list.
int16_t ListDirectory(DialogContext& context) {
    DirectoryReader reader(context.directory);
    DirRecord record;
    int16_t count = 0;
    reader.ReadDirectory(0, "*.*", 7, record);
    while (record.Attribute() != kEndOfEntries && count < INT16_MAX) {
        ++count;
        reader.ReadDirectory(-1, "", 0, record);
    }
    context.fileList.assign(static_cast<size_t>(count) + 1, std::string());
    reader.ReadDirectory(0, "*.*", 7, record);
    int16_t collected = 0;
    for (int16_t i = 1; i <= count && record.Attribute() != kEndOfEntries; ++i) {
        context.fileList[static_cast<size_t>(i)] = record.fullName;
        collected = i;
        reader.ReadDirectory(-1, "", 0, record);
    }
    context.fileList.resize(static_cast<size_t>(collected) + 1);
    return collected;
}

// Rows 21-23 of the help side are blank.
constexpr ErrorPlace kMessagePlace{21, 35, true, 251, 495};

// A file the binary check refused may be one of the other pointer formats; one that
// only glyphconv can take in is refused with the reason and the way to bring it in.
void LoadOtherFormat(Display& display, const std::filesystem::path& path, MaskRows& rows) {
    const ImportedLoad load = LoadImportedPointer(path, rows);
    if (load.outcome == ImportOutcome::NotAPointer) {
        display.Beep();
    } else if (load.outcome == ImportOutcome::NeedsGlyphconv) {
        const int colour = display.TextColor();
        const std::string_view lines[] = {load.reason, "Convert it with glyphconv."};
        ShowPanelMessage(display, lines, kMessagePlace);
        display.SetTextColor(colour);
    }
}

}  // namespace

void LoadDialog(DialogContext& context) {
    Display& display = context.display;
    context.mouse.MouseHide();
    DrawLoadPanel(display);
    const int16_t count = ListDirectory(context);
    const int16_t chosen = PickFile(display, context.fileList, count);
    if (chosen != 0) {
        const std::filesystem::path path =
            context.directory / context.fileList[static_cast<size_t>(chosen)];
        const LoadResult result = LoadBinaryPointerFile(path, context.maskRows);
        if (result.outcome == LoadOutcome::Rejected) {
            LoadOtherFormat(display, path, context.maskRows);
        } else if (result.outcome == LoadOutcome::Failed) {
            const int colour = display.TextColor();
            ShowFileError(display, result.error, kMessagePlace);
            // The editor's labels take the colour the file list left current.
            display.SetTextColor(colour);
        }
    }
    context.mouse.MouseShow();
}

}  // namespace glyph
