// The glyphconv command line: convert between pointer formats, show, proof.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace glyph {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// args excludes the program name. "-" as a file is standard input or output.
int RunGlyphconv(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace glyph
