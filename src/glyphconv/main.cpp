// glyphconv: Glyphmonger's pointers, converted for the places they are used today.
#include <signal.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "glyphconv/glyphconv_cli.h"
#include "platform/terminal_text.h"

int main(int argc, char** argv) {
    // Over a file size limit, the write fails and the old file is kept, with a message,
    // instead of the process being killed halfway.
    signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::ios::sync_with_stdio(false);
    // Messages quote file names and input; they reach the terminal made safe, so a name
    // holding an escape sequence is shown, never obeyed.
    std::ostringstream messages;
    const int status = glyph::RunGlyphconv(args, std::cin, std::cout, messages);
    std::cerr << glyph::TerminalSafe(messages.str()) << std::flush;
    return status;
}
