// The aliases are the names the X cursor font, CSS and the toolkits use for the same
// few roles; each group is written as links to the first file given of it, and a name
// that is itself given as a role keeps its own file.
#include "glyphconv/cursor_theme.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>

#include "formats/x11/x_cursor_writers.h"
#include "glyphconv/output_files.h"
#include "storage/descriptor.h"
#include "storage/durable_replace.h"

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
    {"bd_double_arrow", "nwse-resize", "size_fdiag"},
    {"fd_double_arrow", "nesw-resize", "size_bdiag"},
    {"bottom_right_corner", "se-resize"},
    {"bottom_left_corner", "sw-resize"},
    {"top_left_corner", "nw-resize"},
    {"top_right_corner", "ne-resize"},
    {"openhand", "grab"},
    {"closedhand", "grabbing"},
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

namespace {

// One link of the theme: an alias name and the role file it leads to.
struct ThemeLink {
    std::filesystem::path path;
    std::string role;
};

// The links the cursors take: each alias of a group leads to the first role given of
// that group, and a name that is itself given as a role keeps its own file.
std::vector<ThemeLink> LinksOf(const std::filesystem::path& folder,
                               const std::vector<ThemeCursor>& cursors) {
    auto given = [&cursors](const std::string& role) {
        return std::any_of(cursors.begin(), cursors.end(),
                           [&role](const ThemeCursor& cursor) { return cursor.role == role; });
    };
    std::vector<ThemeLink> links;
    for (const ThemeCursor& cursor : cursors) {
        for (const std::string& alias : RoleAliases(cursor.role)) {
            const bool taken = std::any_of(links.begin(), links.end(), [&](const ThemeLink& link) {
                return link.path.filename() == alias;
            });
            if (!given(alias) && !taken) {
                links.push_back({folder / alias, cursor.role});
            }
        }
    }
    return links;
}

// Why what stands at a link's name may not be replaced, or nothing when it may: only
// nothing, or a link a theme run makes there (one that leads to another name of the
// same group), may be; a file, a folder or a link of the user's is theirs, and so is a
// cursor an earlier run wrote under that name.
std::optional<std::string> RefusalToReplace(const ThemeLink& link) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::symlink_status(link.path, code);
    if (code || !std::filesystem::exists(status)) {
        return std::nullopt;
    }
    if (std::filesystem::is_directory(status)) {
        return "a folder, not a link";
    }
    if (!std::filesystem::is_symlink(status)) {
        return "a file of its own, not a link";
    }
    const std::string target = std::filesystem::read_symlink(link.path, code).string();
    const std::vector<std::string> group = RoleAliases(link.role);
    if (!code &&
        (target == link.role || std::find(group.begin(), group.end(), target) != group.end())) {
        return std::nullopt;
    }
    return "a link to " + target + ", no name of " + link.role + "'s group";
}

// The links a run replaced and made, so that a failed run can put the folder back.
// Each change is one rename, so no alias is ever missing, even when the run is killed.
class LinkChanges {
  public:
    explicit LinkChanges(int folderFd) : folderFd_(folderFd) {}
    bool Make(const ThemeLink& link, std::ostream& err) {
        const std::string name = link.path.filename().string();
        std::error_code code;
        const std::filesystem::path before = std::filesystem::read_symlink(link.path, code);
        if (const int failed = ReplaceWithLink(folderFd_, name, link.role); failed != 0) {
            err << "glyphconv: " << link.path.string() << ": the link cannot be made ("
                << std::strerror(failed) << ")\n";
            return false;
        }
        changed_.emplace_back(name, code ? std::string() : before.string());
        return true;
    }
    void Undo() {
        for (const auto& [name, before] : changed_) {
            if (before.empty()) {
                unlinkat(folderFd_, name.c_str(), 0);
            } else {
                static_cast<void>(ReplaceWithLink(folderFd_, name, before));
            }
        }
        changed_.clear();
    }

  private:
    int folderFd_;
    // Each alias changed, and where it led before ("" where there was none).
    std::vector<std::pair<std::string, std::string>> changed_;
};

bool IsSymlink(const std::filesystem::path& path) {
    std::error_code code;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, code));
}

}  // namespace

// Everything that could refuse the run is checked before anything changes; after
// that, the links are changed first and the files written as one set, so that a
// failure of either puts back every name the run found.
bool WriteCursorTheme(const std::string& directory, const std::vector<ThemeCursor>& cursors,
                      std::ostream& err) {
    namespace fs = std::filesystem;
    const fs::path root(directory);
    const fs::path folder = root / "cursors";
    for (size_t i = 0; i < cursors.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (cursors[i].role == cursors[j].role) {
                err << "glyphconv: the role " << cursors[i].role
                    << " is given twice; nothing was written\n";
                return false;
            }
        }
    }
    const std::vector<ThemeLink> links = LinksOf(folder, cursors);
    for (const ThemeLink& link : links) {
        if (const std::optional<std::string> refusal = RefusalToReplace(link)) {
            err << "glyphconv: " << link.path.string() << ": " << *refusal << ", so the link to "
                << link.role << " would replace it; nothing was written\n";
            return false;
        }
    }
    // The theme stays inside its folder: a link at the index or at the cursors' folder
    // would lead the run out of it to where whoever made the link chose.
    for (const fs::path& inside : {root / "index.theme", folder}) {
        if (IsSymlink(inside)) {
            err << "glyphconv: " << inside.string()
                << ": a link, which a theme does not write through; nothing was written\n";
            return false;
        }
    }
    std::error_code code;
    const bool rootWasThere = fs::exists(fs::symlink_status(root, code));
    const bool folderWasThere = fs::exists(fs::symlink_status(folder, code));
    fs::create_directories(folder, code);
    if (code) {
        err << "glyphconv: " << folder.string() << ": cannot be made (" << code.message() << ")\n";
        return false;
    }
    std::string name = fs::absolute(root, code).lexically_normal().filename().string();
    if (name.empty()) {
        name = fs::absolute(root, code).lexically_normal().parent_path().filename().string();
    }
    std::vector<OutputFile> files = {
        {(root / "index.theme").string(),
         "[Icon Theme]\nName=" + name +
             "\nComment=Mouse pointers made with Glyphmonger\nInherits=default\n"}};
    // A link left by an earlier run is replaced by the cursor file, not written through.
    for (const ThemeCursor& cursor : cursors) {
        files.push_back({(folder / cursor.role).string(), WriteXcursor(cursor.image), true});
    }
    const OwnedDescriptor folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folderFd.valid()) {
        err << "glyphconv: " << folder.string() << ": cannot be opened (" << std::strerror(errno)
            << ")\n";
        return false;
    }
    LinkChanges changes(folderFd.get());
    bool done = true;
    for (const ThemeLink& link : links) {
        done = done && changes.Make(link, err);
    }
    std::ostringstream unused;
    done = done && WriteOutputs(files, unused, err);
    if (!done) {
        changes.Undo();
        // A folder this run made goes again, when nothing else has come into it.
        if (!folderWasThere) {
            fs::remove(folder, code);
        }
        if (!rootWasThere) {
            fs::remove(root, code);
        }
    }
    return done;
}

}  // namespace glyph
