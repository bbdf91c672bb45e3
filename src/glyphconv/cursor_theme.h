// An Xcursor theme folder a desktop can select: index.theme, a cursor file for each
// role given, and the usual other names of each role as links to it.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "formats/inverted_stand_ins.h"

namespace glyph {

struct ThemeCursor {
    std::string role;  // the cursor's file name in the theme: left_ptr, watch, ...
    PointerImage image;
};

// Whether role can be a cursor's file name: letters, digits, '_' and '-' only, so that
// no role reaches outside the theme's cursors folder.
bool IsCursorRole(const std::string& role);

// The other names desktops ask for the role by (arrow and default for left_ptr, ...).
std::vector<std::string> RoleAliases(const std::string& role);

// Writes the theme into directory (made when missing), the theme named after its last
// component. Refused before anything is written: a role given twice, and an alias name
// that holds anything but nothing or a link a theme run makes there. False, with each
// failure reported on err as "glyphconv: PATH: message", when the theme could not be
// written whole; the folder then holds what it held before.
[[nodiscard]] bool WriteCursorTheme(const std::string& directory,
                                    const std::vector<ThemeCursor>& cursors, std::ostream& err);

}  // namespace glyph
