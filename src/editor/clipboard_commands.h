// Ctrl+C and Ctrl+V: the current frame to and from the system's clipboard, as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

// The frame as the clipboard gets it: the binary format's 32 rows and a line
// "HOTSPOT x y", each line ended by a line feed.
std::string ClipboardTextOf(const PointerImage& image);

// What a text makes of the image: the image it reads as exactly, or why it cannot be
// pasted, in a few words for row 30.
struct PastedImage {
    std::optional<PointerImage> image;
    std::string_view reason;
};
// Any text the load reads: rows, the hexadecimal and Basic Data formats, C, assembly,
// Pascal and BASIC listings of the 32 words, X bitmaps.
PastedImage ImageOfText(std::string_view text);

void CopyCommand(EditorSession& session, const PassInput& input);
void PasteCommand(EditorSession& session, const PassInput& input);

}  // namespace glyph
