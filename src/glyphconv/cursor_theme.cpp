// The aliases are the names the X cursor font, CSS and the toolkits use for the same
// few roles; each group is written as links to the first file given of it, and a name
// that is itself given as a role keeps its own file.
#include "glyphconv/cursor_theme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "files/safe_file_writer.h"
#include "glyphconv/x_cursor_formats.h"

namespace glyph {

namespace {

// Each group: the names of one role, the X cursor font's first.
const std::vector<std::vector<std::string>> kRoleGroups = {
    {"left_ptr", "arrow", "default", "top_left_arrow"},
    {"watch", "wait"},
    {"left_ptr_watch", "progress", "half-busy"},
    {"hand2", "pointer", "hand1", "pointing_hand"},
    {"xterm", "text", "ibeam"},
    {"crosshair", "cross", "tcross"},
    {"fleur", "move", "all-scroll", "size_all"},
    {"question_arrow", "help", "whats_this"},
    {"sb_h_double_arrow", "ew-resize", "h_double_arrow", "col-resize"},
    {"sb_v_double_arrow", "ns-resize", "v_double_arrow", "row-resize"},
    {"crossed_circle", "not-allowed", "forbidden"},
    {"X_cursor", "pirate"},
};

}  // namespace

bool IsCursorRole(const std::string& role) {
    return !role.empty() && role != "." && role != ".." &&
           std::all_of(role.begin(), role.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
           });
}

std::vector<std::string> RoleAliases(const std::string& role) {
    for (const std::vector<std::string>& group : kRoleGroups) {
        if (std::find(group.begin(), group.end(), role) != group.end()) {
            std::vector<std::string> others;
            std::copy_if(group.begin(), group.end(), std::back_inserter(others),
                         [&role](const std::string& name) { return name != role; });
            return others;
        }
    }
    return {};
}

bool WriteCursorTheme(const std::string& directory, const std::vector<ThemeCursor>& cursors,
                      std::string& error) {
    namespace fs = std::filesystem;
    const fs::path root(directory);
    const fs::path folder = root / "cursors";
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        error = folder.string() + ": cannot be made (" + code.message() + ")";
        return false;
    }
    std::string name = fs::absolute(root, code).lexically_normal().filename().string();
    if (name.empty()) {
        name = fs::absolute(root, code).lexically_normal().parent_path().filename().string();
    }
    const std::string index = "[Icon Theme]\nName=" + name +
                              "\nComment=Mouse pointers made with Glyphmonger\nInherits=default\n";
    if (WriteFileSafely((root / "index.theme").string(), index) != FileError::None) {
        error = (root / "index.theme").string() + ": cannot be written";
        return false;
    }
    auto given = [&cursors](const std::string& role) {
        return std::any_of(cursors.begin(), cursors.end(),
                           [&role](const ThemeCursor& cursor) { return cursor.role == role; });
    };
    std::vector<std::string> linked;
    for (const ThemeCursor& cursor : cursors) {
        const fs::path file = folder / cursor.role;
        // A link left by an earlier run is replaced by the file, not written through.
        if (fs::is_symlink(fs::symlink_status(file, code))) {
            fs::remove(file, code);
        }
        if (WriteFileSafely(file.string(), WriteXcursor(cursor.glyph)) != FileError::None) {
            error = file.string() + ": cannot be written";
            return false;
        }
        for (const std::string& alias : RoleAliases(cursor.role)) {
            // The first role given of a group takes its links.
            if (given(alias) || std::find(linked.begin(), linked.end(), alias) != linked.end()) {
                continue;
            }
            linked.push_back(alias);
            const fs::path link = folder / alias;
            fs::remove(link, code);
            fs::create_symlink(cursor.role, link, code);
            if (code) {
                error = link.string() + ": the link cannot be made (" + code.message() + ")";
                return false;
            }
        }
    }
    return true;
}

}  // namespace glyph
