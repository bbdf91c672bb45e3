// The panel is drawn as the save dialog's name screen is, from the same frame, and the
// files go through the same safe save, so W differs from S only in what it writes.
#include "editor/animation_write.h"

#include <array>
#include <cctype>

#include "editor/dialogs/dialog_panel.h"
#include "editor/editor_screen.h"
#include "editor/frames.h"
#include "editor/pen_swatches.h"
#include "formats/writer_table.h"
#include "storage/file_names.h"
#include "storage/safe_file_writer.h"

namespace glyph {

namespace {

constexpr std::string_view kTitle = "    WRITE ANIMATION";

constexpr PanelLine kNameScreen[] = {
    {10, " Enter a name: "},
    {13, " The name's extension chooses the format:"},
    {15, "   NAME.BIN   numbered binary files, one a"},
    {16, "              frame: NAME1.BIN, NAME2.BIN ..."},
    {18, "       ENTER NOTHING TO CANCEL.", 12},
};

bool IsBinaryExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".bin";
}

class NumberedBinaryWriters final : public AnimationWriters {
  public:
    [[nodiscard]] AnimationEncoding Encode(const std::filesystem::path& path,
                                           const Animation& animation) const override {
        if (!IsBinaryExtension(path)) {
            return {{}, "Use a name ending .BIN"};
        }
        AnimationEncoding encoding;
        const std::string stem = path.stem().string();
        const std::string extension = path.extension().string();
        for (size_t i = 0; i < animation.frames.size(); ++i) {
            std::string error;
            encoding.files.push_back(
                {path.parent_path() / (stem + std::to_string(i + 1) + extension),
                 WrittenBytes(FileFormat::Binary, animation.frames[i], error).value_or("")});
        }
        return encoding;
    }
};

// Row 12 of the name screen is blank, between the typed name and the help.
constexpr ErrorPlace kErrorPlace{12, 15, false, 105, 495};

void WriteAnimation(EditorSession& session) {
    Display& display = session.display;
    DrawDialogFrame(display, 430, 425, kTitle);
    PrintPanelLines(display, 15, kNameScreen);
    display.SetTextColor(15);
    display.Locate(10, 30);
    const std::string name = display.InputLine();
    if (name.empty()) {
        return;
    }
    if (!DosAcceptsFileName(name)) {
        ShowFileError(display, FileError::BadFileName, kErrorPlace);
        return;
    }
    // The line entry holds code page 437; names on this system are UTF-8.
    const AnimationEncoding encoding = BuiltInAnimationWriters().Encode(
        session.directory / Cp437ToUtf8(name), WholeAnimation(session));
    if (encoding.files.empty()) {
        const std::array<std::string_view, 1> lines = {encoding.refusal};
        ShowPanelMessage(display, lines, kErrorPlace);
        return;
    }
    for (const AnimationFile& file : encoding.files) {
        const SaveOutcome outcome = SaveFileSafely(file.path, file.contents);
        if (outcome.error != FileError::None) {
            ShowFileError(display, outcome.error, kErrorPlace);
            return;
        }
    }
}

}  // namespace

const AnimationWriters& BuiltInAnimationWriters() {
    static const NumberedBinaryWriters writers;
    return writers;
}

void WriteAnimationCommand(EditorSession& session, const PassInput& /*input*/) {
    // The editor's texts take the colour left current and the pen stays picked, as
    // after F1: W is no classic dialog, so it leaves the screen as it found it.
    const int textColour = session.display.TextColor();
    const Pen pen = session.pen;
    session.mouse.MouseHide();
    WriteAnimation(session);
    session.display.DiscardHeldKeys();
    session.display.SetTextColor(textColour);
    DrawEditorScreen(session);
    session.pen = pen;
    session.mouse.MouseHide();
    DrawPenIndicator(session.display, GridColour(pen));
    session.mouse.MouseShow();
}

}  // namespace glyph
