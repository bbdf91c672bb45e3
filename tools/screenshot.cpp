// Writes the documentation's screenshots from a scripted session on the headless
// backend, so they always show what the program really draws.
#include <cstdio>
#include <string>

#include "editor/program.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
    const std::string directory = argc > 1 ? argv[1] : "docs";
    const glyph::FontLoad font = glyph::LoadConsoleFont();
    if (!font.font) {
        std::fprintf(stderr, "%s\n", font.error.c_str());
        return 1;
    }
    glyph::HeadlessBackend backend;
    using glyph::MouseButton;
    // Paint a small white diamond into the default arrow's empty corner with the WHITE
    // pen, then an inverted bar, and show the pointer beside the grid.
    backend.Click(MouseButton::Left, 344, 150);
    for (auto [column, row] : {std::pair{13, 2}, {14, 1}, {14, 3}, {15, 2}}) {
        backend.Click(MouseButton::Left, 20 * column - 10, 20 * row - 10);
    }
    backend.Click(MouseButton::Left, 344, 215);
    for (int row = 6; row <= 10; ++row) {
        backend.Click(MouseButton::Left, 20 * 14 - 10, 20 * row - 10);
    }
    // The diamond's middle becomes the hot spot, so the grid shows its mark; H waits for
    // the button to come up again, which the poll after the click shows it.
    backend.Key("h").Click(MouseButton::Left, 20 * 14 - 10, 20 * 2 - 10).Idle();
    backend.Key("T").MouseTo(470, 120).Idle();
    backend.Screenshot(directory + "/editor.png");
    backend.Key("q");
    glyph::Machine machine(backend, *font.font);
    const int status = glyph::RunGlyphmonger(machine);
    if (!backend.ScreenshotErrors().empty()) {
        std::fputs(backend.ScreenshotErrors().c_str(), stderr);
        return 1;
    }
    return status;
}
