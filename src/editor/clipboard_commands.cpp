// The clipboard holds text, so that a pointer copied here can be pasted into source
// code or a mail, and one copied from a listing pasted here; the readers are the load's,
// so whatever L reads exactly, Ctrl+V reads too.
#include "editor/clipboard_commands.h"

#include "editor/drawing_tools.h"
#include "editor/editor_screen.h"
#include "formats/pointer_readers.h"
#include "formats/writer_table.h"

namespace glyph {

namespace {

// A failure is the bell and its reason on row 30.
void Refuse(EditorSession& session, std::string_view reason) {
    session.display.Beep();
    session.drawing.notice = std::string(reason);
    ShowDrawingState(session);
}

}  // namespace

std::string ClipboardTextOf(const PointerImage& image) {
    std::string error;
    const std::string file = WrittenBytes(FileFormat::Binary, image, error).value_or("");
    std::string text;
    size_t at = 0;
    for (int row = 0; row < kMaskRowCount; ++row) {
        const size_t end = file.find("\r\n", at);
        text += file.substr(at, end - at) + "\n";
        at = end + 2;
    }
    return text + "HOTSPOT " + std::to_string(image.hotSpot.x) + " " +
           std::to_string(image.hotSpot.y) + "\n";
}

PastedImage ImageOfText(std::string_view text) {
    const std::optional<FileFormat> format = FormatOfContent(text);
    if (!format) {
        return {std::nullopt, "Not a pointer"};
    }
    const ReadResult read = ReadPointerBytes(text, "-", "clipboard", format, {}, std::nullopt);
    if (read.image && read.approximated == 0) {
        return {read.image, ""};
    }
    if (read.image) {
        return {std::nullopt, "Not exact"};
    }
    return {std::nullopt, read.tooLarge ? "Over 16 x 16" : "Not a pointer"};
}

void CopyCommand(EditorSession& session, const PassInput& /*input*/) {
    if (session.clipboard == nullptr ||
        !session.clipboard->CopyText(ClipboardTextOf(session.shape.image))) {
        Refuse(session, "No clipboard");
    }
}

void PasteCommand(EditorSession& session, const PassInput& /*input*/) {
    if (session.clipboard == nullptr) {
        Refuse(session, "No clipboard");
        return;
    }
    const std::optional<std::string> text = session.clipboard->PasteText();
    if (!text || text->empty()) {
        Refuse(session, "Clipboard empty");
        return;
    }
    const PastedImage pasted = ImageOfText(*text);
    if (!pasted.image) {
        Refuse(session, pasted.reason);
        return;
    }
    session.shape.image = *pasted.image;
    RedrawGrid(session);
}

}  // namespace glyph
