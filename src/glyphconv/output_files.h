// Writing what glyphconv made: to standard output, to one file, or to a set of files
// (an X bitmap pair) that are replaced together or not at all.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "formats/output_file.h"

namespace glyph {

// Reports each failure on err as "glyphconv: PATH: message"; true when all were written.
[[nodiscard]] bool WriteOutputs(const std::vector<OutputFile>& files, std::ostream& out,
                                std::ostream& err);

}  // namespace glyph
