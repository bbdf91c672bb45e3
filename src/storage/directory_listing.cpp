// One pass over the directory with readdir. The entry's type as readdir gives it decides
// for most names; only a link, or a name on a file system that gives no type, is judged
// by fstatat relative to the open directory: a stat a name was most of a big folder's
// listing time.
#include "storage/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include "storage/file_names.h"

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
        if (entry->d_type == DT_REG) {
            names.emplace_back(name);
            continue;
        }
        if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) {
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
