// The names the load dialog offers: the regular files of one directory, in order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glyph {

// The regular files of directory (a link counts as the file it leads to), sorted as
// SortNamesIgnoringCase sorts. Names that begin with "." are left out: they are the
// system's hidden files and this program's own temporaries. A directory that cannot
// be read lists nothing.
std::vector<std::string> RegularFileNames(const std::filesystem::path& directory);

}  // namespace glyph
