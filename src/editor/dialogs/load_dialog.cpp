// The load dialog: panel, sorted listing, picker, validated load, and the other
// pointer formats for a file the binary check refuses.
#include "editor/dialogs/load_dialog.h"

#include "editor/dialogs/dialog_panel.h"
#include "editor/dialogs/file_picker.h"
#include "formats/editor/validated_load.h"
#include "formats/imported_load.h"
#include "platform/freed_memory.h"
#include "storage/directory_listing.h"
#include "storage/file_names.h"
#include "storage/in_place_write.h"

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

// The list is made anew by every listing, index 0 unused.
void ListDirectory(DialogContext& context) {
    std::vector<std::string> names = RegularFileNames(context.directory);
    context.fileList.assign(1, std::string());
    context.fileList.insert(context.fileList.end(), std::make_move_iterator(names.begin()),
                            std::make_move_iterator(names.end()));
}

// Rows 21-23 of the help side are blank.
constexpr ErrorPlace kMessagePlace{21, 35, true, 251, 495};

// A file the binary check refused may be one of the other pointer formats; one that
// only glyphconv can take in is refused with the reason and the way to bring it in.
// Returns whether the image now holds the file, so that a load of any format is
// recorded as one: the title names the file and quitting has nothing to keep.
bool LoadOtherFormat(DialogContext& context, const std::filesystem::path& path) {
    Display& display = context.display;
    const ImportedLoad load = LoadImportedPointer(path, context.image);
    if (load.outcome == ImportOutcome::Loaded) {
        return true;
    }
    if (load.outcome == ImportOutcome::NotAPointer) {
        display.Beep();
    } else if (load.outcome == ImportOutcome::NeedsGlyphconv) {
        const int colour = display.TextColor();
        const std::string_view lines[] = {load.reason, "Convert it with glyphconv."};
        ShowPanelMessage(display, lines, kMessagePlace);
        display.SetTextColor(colour);
    }
    return false;
}

// A save of this file that was killed, or could not put the old bytes back, left a
// copy of them: the user is told where, once the file is loaded, so that they are
// never lost unseen (L loads the copy like any other file).
void OfferCopyOfOldBytes(Display& display, const std::filesystem::path& path) {
    const std::vector<std::filesystem::path> copies = CopiesOfOldBytes(path);
    if (copies.empty()) {
        return;
    }
    constexpr size_t kWidth = 26;
    const std::string name = Utf8ToCp437(copies.front().filename().string()).substr(0, kWidth);
    const int colour = display.TextColor();
    const std::string_view lines[] = {"A copy of its old bytes:", name};
    ShowPanelMessage(display, lines, kMessagePlace);
    display.SetTextColor(colour);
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
        const LoadResult result = LoadBinaryPointerFile(path, context.image);
        if (result.outcome == LoadOutcome::Loaded) {
            loaded = path;
        } else if (result.outcome == LoadOutcome::Rejected && LoadOtherFormat(context, path)) {
            loaded = path;
        } else if (result.outcome == LoadOutcome::Failed) {
            const int colour = display.TextColor();
            ShowFileError(display, result.error, kMessagePlace);
            // The editor's labels take the colour the file list left current.
            display.SetTextColor(colour);
        }
    }
    if (chosen == 0) {
        // Cancelled: the list is made anew by the next listing, and a big folder's
        // names are not kept for nothing until then.
        std::vector<std::string>(1).swap(context.fileList);
        ReturnFreedMemory();
    }
    if (loaded) {
        OfferCopyOfOldBytes(display, *loaded);
    }
    context.mouse.MouseShow();
    return loaded;
}

}  // namespace glyph
