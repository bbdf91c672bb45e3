// The editor's own key commands: try out, restore, save, load, clear and quit.
#pragma once

#include <filesystem>

#include "editor/animation_load.h"
#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

void TryOutImage(EditorSession& session, const PassInput& input);
void RestoreDefaultPointer(EditorSession& session, const PassInput& input);
void SaveImage(EditorSession& session, const PassInput& input);
void LoadImage(EditorSession& session, const PassInput& input);
// After the image was loaded from path: every frame of an animated file, or else the
// one image as it is, recorded as what the file holds.
void LoadFramesOf(EditorSession& session, const std::filesystem::path& path,
                  NumberedFiles numbered);
void ClearImage(EditorSession& session, const PassInput& input);
// Hides the pointer, resets the driver, returns to text mode, ends with status 0.
[[noreturn]] void QuitEditor(EditorSession& session);
[[noreturn]] void QuitCommand(EditorSession& session, const PassInput& input);

}  // namespace glyph
