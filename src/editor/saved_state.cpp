// The title is compared before it is set, so an idle pass sends nothing to the window.
#include "editor/saved_state.h"

#include "formats/editor/pointer_formats.h"
#include "storage/file_names.h"
#include "storage/unsaved_image.h"

namespace glyph {

std::string WindowTitle(const EditorSession& session) {
    std::string title = session.HasUnsavedChanges() ? "*" : "";
    if (!session.currentName.empty()) {
        // The name as the picker shows it, so the title is well-formed UTF-8 even
        // for a name that is not.
        title += ShownName(session.currentName) + " \u2014 ";
    }
    return title + "Glyphmonger";
}

void ShowWindowTitle(EditorSession& session) {
    std::string title = WindowTitle(session);
    if (title != session.shownTitle) {
        session.display.SetWindowTitle(title);
        session.shownTitle = std::move(title);
    }
}

bool KeepImageOnQuit(EditorSession& session) {
    if (!session.unsavedPath || !session.HasUnsavedChanges()) {
        return true;
    }
    const std::filesystem::path& path = *session.unsavedPath;
    const std::string error = KeepUnsavedImage(path, BinaryFormat(session.shape.image));
    if (!error.empty()) {
        session.display.ReportError("glyphmonger: could not keep the unsaved image" +
                                    (path.empty() ? std::string() : " in " + path.string()) + ": " +
                                    error + "\n");
        return false;
    }
    session.display.TellTerminal("Unsaved image kept in " + path.string() + "\n");
    return true;
}

}  // namespace glyph
