// W: the whole animation written to a file (or files) named by the user, the format
// chosen by the name's extension.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pass_input.h"
#include "model/animation.h"

namespace glyph {

// One file of an animation's writing: where, and every byte of it.
struct AnimationFile {
    std::filesystem::path path;
    std::string contents;
};

// The files an animation becomes, or why the name chooses no format W writes.
struct AnimationEncoding {
    std::vector<AnimationFile> files;
    std::string refusal;  // one line of the panel
    // Whether the files hold every frame (rather than the one shown), so that quitting
    // would lose nothing.
    bool everyFrame = true;
};

// The formats that take several frames and a rate, behind one call, so that the
// editor needs nothing of the writers but this.
class AnimationWriters {
  public:
    virtual ~AnimationWriters() = default;
    [[nodiscard]] virtual AnimationEncoding Encode(const std::filesystem::path& path,
                                                   const Animation& animation) const = 0;
};

// The writers built in: the format's row in the registry by the name's extension. A
// format that holds frames (.ani, .xcur, .h, .asm) takes every frame and the rate;
// NAME.BIN becomes the numbered binary files NAME1.BIN, NAME2.BIN and so on, one a
// frame, each with its hot spot line when the hot spot is not 1, 1; any other format
// takes the frame shown, as S would write it.
const AnimationWriters& BuiltInAnimationWriters();

// W: a name entry like the save dialog's, then the file written through the safe save,
// or the files of a set replaced together; a name DOS refuses, a name of no format W
// writes or a failed write is shown in red in the panel.
void WriteAnimationCommand(EditorSession& session, const PassInput& input);

}  // namespace glyph
