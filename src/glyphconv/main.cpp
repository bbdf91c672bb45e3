// glyphconv: Glyphmonger's pointers, converted for the places they are used today.
#include <iostream>
#include <string>
#include <vector>

#include "glyphconv/glyphconv_cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::ios::sync_with_stdio(false);
    return glyph::RunGlyphconv(args, std::cin, std::cout, std::cerr);
}
