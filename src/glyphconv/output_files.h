// Writing what glyphconv made: to standard output, to one file, or to a set of files
// (an X bitmap pair, a set, a theme's cursors) that are replaced together: whatever
// stops the run, each name holds its old bytes or its new ones, and the old bytes of
// the new ones wait beside them until the whole set is new.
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
