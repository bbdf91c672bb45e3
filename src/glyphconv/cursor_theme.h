// An Xcursor theme folder a desktop can select: index.theme, a cursor file for each
// role given, and the usual other names of each role as links to it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "files/import/inverted_stand_ins.h"

namespace glyph {

struct ThemeCursor {
    std::string role;  // the cursor's file name in the theme: left_ptr, watch, ...
    PointerImage glyph;
};

// Whether role can be a cursor's file name: letters, digits, '_' and '-' only, so that
// no role reaches outside the theme's cursors folder.
bool IsCursorRole(const std::string& role);

// The other names desktops ask for the role by (arrow and default for left_ptr, ...).
std::vector<std::string> RoleAliases(const std::string& role);

// Writes the theme into directory (made when missing), the theme named after its last
// component; false with error set when a file or link could not be made.
[[nodiscard]] bool WriteCursorTheme(const std::string& directory,
                                    const std::vector<ThemeCursor>& cursors, std::string& error);

}  // namespace glyph
