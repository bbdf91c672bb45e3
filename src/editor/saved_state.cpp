// The title is compared before it is set, so an idle pass sends nothing to the window.
#include "editor/saved_state.h"

#include "editor/frames.h"
#include "formats/editor/pointer_formats.h"
#include "formats/writer_table.h"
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

std::string KeptImageBytes(const EditorSession& session) {
    const Animation animation = WholeAnimation(session);
    if (animation.frames.size() == 1) {
        return BinaryFormat(session.shape.image);
    }
    // A Windows animated cursor holds every pen, each frame's hot spot and the rate (to
    // a sixtieth of a second), and the editor's start reads it back whole.
    const std::string output = "kept.ani";
    const WriteRequest request{animation.frames[animation.current], output, output, 1,
                               animation.frames, animation.frameDelay_ms};
    std::string error;
    const std::optional<std::vector<OutputFile>> files =
        WriteAs(FileFormat::AnimatedCursor, request, error);
    return files ? files->front().bytes : BinaryFormat(session.shape.image);
}

bool KeepImageOnQuit(EditorSession& session) {
    if (!session.unsavedPath || !session.HasUnsavedChanges()) {
        return true;
    }
    const std::filesystem::path& path = *session.unsavedPath;
    const std::string error = KeepUnsavedImage(path, KeptImageBytes(session));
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
