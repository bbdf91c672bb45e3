// Every reader of a pointer file, found by format, and the one call that reads a file
// of any format: the editor's load and glyphconv both go through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/conversion_result.h"
#include "formats/import_options.h"
#include "formats/registry.h"

namespace glyph {

// The reader of one format; a hot spot in the options replaces the file's.
ReadResult ReadAs(FileFormat format, std::string_view bytes, const std::string& name,
                  const ImportOptions& options);

// Reads bytes in the format named, or else the one their content shows. path is where
// they came from ("-" for standard input): an X bitmap's mask is looked for beside it
// unless the options hold one or name one with maskPath. name is what messages call
// the file.
[[nodiscard]] ReadResult ReadPointerBytes(std::string_view bytes, const std::string& path,
                                          const std::string& name, std::optional<FileFormat> format,
                                          ImportOptions options,
                                          const std::optional<std::string>& maskPath);

}  // namespace glyph
