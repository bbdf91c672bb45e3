// Glyphmonger: an editor for the 16 x 16 two-plane mouse pointer.
#include <cstdio>

#include "editor/program.h"
#include "platform/font.h"
#include "platform/machine.h"
#include "platform/window_backend.h"

int main() {
    // The command line is ignored, as the program takes no options.
    const glyph::FontLoad font = glyph::LoadConsoleFont();
    if (!font.font) {
        std::fprintf(stderr, "%s\n", font.error.c_str());
        return 1;
    }
    const std::unique_ptr<glyph::Backend> backend = glyph::CreateWindowBackend();
    glyph::Machine machine(*backend, *font.font);
    return glyph::RunGlyphmonger(machine);
}
