// The panel is drawn as the save dialog's name screen is, from the same frame, and the
// files go through the same safe save, so W differs from S only in what it writes.
#include "editor/animation_write.h"

#include <array>

#include "editor/animation_load.h"
#include "editor/dialogs/dialog_panel.h"
#include "editor/editor_screen.h"
#include "editor/frames.h"
#include "editor/pen_swatches.h"
#include "formats/inverted_stand_ins.h"
#include "formats/writer_table.h"
#include "storage/file_names.h"
#include "storage/file_set.h"
#include "storage/safe_file_writer.h"

namespace glyph {

namespace {

constexpr std::string_view kTitle = "    WRITE ANIMATION";

constexpr PanelLine kNameScreen[] = {
    {10, " Enter a name: "},
    {13, " The name's extension chooses the format:"},
    {14, "   .ANI .XCUR .H .ASM  every frame, the rate"},
    {15, "   NAME.BIN   numbered binary files, one a"},
    {16, "              frame: NAME1.BIN, NAME2.BIN ..."},
    {17, "   .PAS .BI and others  the frame shown"},
    {18, "       ENTER NOTHING TO CANCEL.", 12},
};

AnimationEncoding NumberedBinaryFiles(const std::filesystem::path& path,
                                      const Animation& animation) {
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

class RegistryAnimationWriters final : public AnimationWriters {
  public:
    [[nodiscard]] AnimationEncoding Encode(const std::filesystem::path& path,
                                           const Animation& animation) const override {
        if (HasBinaryExtension(path)) {
            return NumberedBinaryFiles(path, animation);
        }
        const std::optional<FileFormat> format = FormatOfPath(path.string());
        if (!format || !CanWrite(*format)) {
            return {{}, "Use .ANI .XCUR .H .ASM .PAS .BI or .BIN"};
        }
        const std::string output = path.string();
        if (const std::optional<std::string> refusal = OutputNameRefusal(*format, output)) {
            return {{}, "Not a name for this format."};
        }
        // A target without the INVERTED pen takes BLACK for it, as glyphconv does
        // unless told otherwise.
        std::vector<PointerImage> frames;
        for (const PointerImage& frame : animation.frames) {
            frames.push_back(LacksInverted(*format)
                                 ? WithoutInverted(frame, InvertPolicy::Black)->image
                                 : frame);
        }
        const std::string inputName = path.filename().string();
        // One frame is written as glyphconv writes one image, where the format can.
        const bool animated = RowOf(*format).can.animation;
        auto write = [&](bool withFrames) {
            const WriteRequest request{frames[animation.current], output, inputName, 1,
                                       withFrames ? std::span<const PointerImage>(frames)
                                                  : std::span<const PointerImage>(),
                                       withFrames ? animation.frameDelay_ms : 0};
            std::string error;
            return WriteAs(*format, request, error);
        };
        std::optional<std::vector<OutputFile>> written = write(animated && frames.size() > 1);
        if (!written && animated) {
            written = write(true);
        }
        if (!written) {
            return {{}, "This format cannot be written here."};
        }
        AnimationEncoding encoding;
        encoding.everyFrame = animated || frames.size() == 1;
        for (const OutputFile& file : *written) {
            encoding.files.push_back({file.path, file.bytes});
        }
        return encoding;
    }
};

// A set of files is replaced together, so that a failure leaves the old set; a set
// that only an in-place write can replace (a file of another owner, a second link) is
// written file by file, each through the one safe save.
FileError WriteFiles(const std::vector<AnimationFile>& files) {
    if (files.size() > 1) {
        std::vector<FileToReplace> set;
        for (const AnimationFile& file : files) {
            set.push_back({file.path, file.contents});
        }
        const FileSetOutcome outcome = ReplaceFileSet(set);
        if (outcome.result == FileSetOutcome::Result::Replaced) {
            return FileError::None;
        }
        if (outcome.result == FileSetOutcome::Result::Refused) {
            return outcome.error;
        }
    }
    for (const AnimationFile& file : files) {
        const SaveOutcome outcome = SaveFileSafely(file.path, file.contents);
        if (outcome.error != FileError::None) {
            return outcome.error;
        }
    }
    return FileError::None;
}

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
    const FileError error = WriteFiles(encoding.files);
    if (error != FileError::None) {
        ShowFileError(display, error, kErrorPlace);
        return;
    }
    if (encoding.everyFrame) {
        session.MarkFramesSaved(Cp437ToUtf8(name), WholeAnimation(session).frames);
    }
}

}  // namespace

const AnimationWriters& BuiltInAnimationWriters() {
    static const RegistryAnimationWriters writers;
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
