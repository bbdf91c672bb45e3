// One pass over the directory with readdir, each entry judged by fstatat relative to
// the open directory, so no path is built or walked again per name.
#include "files/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include "files/file_names.h"

namespace glyph {

std::vector<std::string> RegularFileNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    DIR* stream = opendir(directory.c_str());
    if (stream == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(".")) {
            continue;
        }
        struct stat info {};
        if (fstatat(dirfd(stream), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode)) {
            names.emplace_back(name);
        }
    }
    closedir(stream);
    SortNamesIgnoringCase(names);
    return names;
}

}  // namespace glyph
