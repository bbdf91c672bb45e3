// The save dialog's two screens and the write.
#include "editor/dialogs/save_dialog.h"

#include <array>
#include <cassert>

#include "editor/dialogs/dialog_panel.h"
#include "formats/editor/pointer_formats.h"
#include "formats/writer_table.h"
#include "platform/key_codes.h"
#include "storage/file_names.h"
#include "storage/safe_file_writer.h"

namespace glyph {

namespace {

// Takes a save from a format key through a typed name to a file on disk. The key is a digit that
// indexes the format table, the name is joined to the session's directory, and the bytes are built
// in memory before the name is checked or the disk touched. A cancel on either screen and a failed
// write all return nothing, so the caller records a save only when a file was written.
constexpr std::string_view kTitle = "       SAVE FILE";

// The format screen's choices 1, 2 and 3, in the format registry's terms.
constexpr FileFormat kSaveFormats[] = {FileFormat::Binary, FileFormat::Hexadecimal,
                                       FileFormat::BasicData};

// The digits offered here must keep the order of kSaveFormats, since the key pressed is turned
// straight into an index: 2 gives index 1, Hexadecimal.
constexpr PanelLine kFormatScreen[] = {
    {10, " Choose a format:  press 1, 2, 3, or Esc."},
    {12, "  1) Binary format."},
    {13, "  2) Hexadecimal format."},
    {14, "  3) Basic Data format."},
    {15, "  Esc to cancel Save File.", 12},
    {17, "  The binary format is the only format which"},
    {18, "  Glyphmonger can read if you want load in a"},
    {19, "  mouse cursor to edit.  I recommend saving "},
    {20, "  your data files in Binary and Basic Data  "},
    {21, "  formats so that you can edit them later.  "},
    {23, "  Refer to the documentation file for more "},
    {24, "  information on the various formats.       "},
};

// The prompt in row 10 is 15 characters wide and starts at column 15, so it ends at column 29 and
// the typed name begins at column 30. A prompt of another length needs the Locate in SaveDialog
// changed too.
constexpr PanelLine kNameScreen[] = {
    {10, " Enter a name: "},
    {13, " You can enter any name you wish using the"},
    {14, " 8 letter name format plus 3 letter extension."},
    {16, "   ex: HOURGLAS.HEX  or  CURSOR.BAS           "},
    {18, " I recommend these extensions:                "},
    {19, "   filename.BIN   for Binary format.          "},
    {20, "   filename.HEX   for Hexadecimal format.     "},
    {21, "   filename.BAS   for Basic Data format.      "},
    {23, " Refer to the documentation file for more "},
    {24, " information on the various formats.       "},
    {26, "       ENTER NOTHING TO CANCEL SAVE FILE.     ", 12},
};

void DrawFormatScreen(Display& display) {
    DrawDialogFrame(display, 400, 395, kTitle);
    PrintPanelLines(display, 15, kFormatScreen);
}

void DrawNameScreen(Display& display) {
    DrawDialogFrame(display, 430, 425, kTitle);
    PrintPanelLines(display, 15, kNameScreen);
}

}  // namespace

std::optional<SavedFile> SaveDialog(DialogContext& context) {
    Display& display = context.display;
    char choice = 0;
    // A key other than Esc, 1, 2 or 3 draws the screen again and waits once more, so the index
    // taken from choice further down stays within 0 to 2.
    while (true) {
        DrawFormatScreen(display);
        choice = display.WaitKey();
        if (choice == keys::kEscape) {
            return std::nullopt;
        }
        if (choice >= '1' && choice <= '3') {
            break;
        }
    }

    DrawNameScreen(display);
    display.SetTextColor(15);
    display.Locate(10, 30);
    const std::string name = display.InputLine();
    if (name.empty()) {
        return std::nullopt;
    }

    const FileFormat format = kSaveFormats[choice - '1'];
    const HotSpot hotSpot = context.image.hotSpot;
    std::string error;
    const std::optional<std::string> written = WrittenBytes(format, context.image, error);
    assert(written && "the editor's three formats are always written, as one file each");
    const std::string& contents = *written;
    // The line entry holds code page 437; names on this system are UTF-8.
    const std::filesystem::path path = context.directory / Cp437ToUtf8(name);
    // A name DOS would refuse is refused before anything is written.
    const SaveOutcome outcome = DosAcceptsFileName(name) ? SaveFileSafely(path, contents)
                                                         : SaveOutcome{FileError::BadFileName, {}};
    // Row 12 of the name screen is blank, between the typed name and the help.
    constexpr ErrorPlace kErrorPlace{12, 15, false, 105, 495};
    // This case comes before the general one, which would show the error but not where the old
    // bytes are.
    if (outcome.error != FileError::None && !outcome.oldBytesKeptIn.empty()) {
        // The file could not be given its old bytes back: say where they are, cut to
        // the panel's width.
        constexpr size_t kPanelColumns = 47;
        // The cut follows the conversion because a code page 437 character is one byte, while
        // cutting UTF-8 could split a character.
        const std::string kept =
            Utf8ToCp437(outcome.oldBytesKeptIn.filename().string()).substr(0, kPanelColumns);
        const std::string_view lines[] = {ErrorMessage(outcome.error), "The old file is kept as",
                                          kept};
        ShowPanelMessage(display, lines, {12, 15, true, 105, 495});
        return std::nullopt;
    }
    if (outcome.error != FileError::None) {
        ShowFileError(display, outcome.error, kErrorPlace);
        return std::nullopt;
    }
    // A hot spot of 5, 7 comes back as 5, 7 from a format that holds one and as 1, 1 otherwise, so
    // the session records what the file has, not what the image has.
    return SavedFile{path, RowOf(format).can.holdsHotSpot ? hotSpot : HotSpot{}};
}

}  // namespace glyph
