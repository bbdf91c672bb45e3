// glyphconv: Glyphmonger's pointers, converted for the places they are used today.
#include <signal.h>

#include <iostream>
#include <string>
#include <vector>

#include "glyphconv/glyphconv_cli.h"

int main(int argc, char** argv) {
    // Over a file size limit, the write fails and the old file is kept, with a message,
    // instead of the process being killed halfway.
    signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::ios::sync_with_stdio(false);
    return glyph::RunGlyphconv(args, std::cin, std::cout, std::cerr);
}
