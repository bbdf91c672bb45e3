// One glyphconv run inside the test, its standard input given and its output kept.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "glyphconv/glyphconv_cli.h"

namespace glyph::testing {

struct Cli {
    int Run(std::vector<std::string> args, const std::string& input = "") {
        std::istringstream in(input);
        out.str("");
        err.str("");
        return RunGlyphconv(args, in, out, err);
    }
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace glyph::testing
