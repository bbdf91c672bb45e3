// Writes the documentation's screenshots from a scripted session on the headless
// backend, so they always show what the program really draws.
#include <cstdio>
#include <string>
#include <utility>

#include "editor/program.h"
#include "platform/headless/headless_backend.h"
#include "platform/key_codes.h"
#include "platform/machine.h"

namespace {

// Runs the editor on a scripted backend to its end; false, with the reason on stderr,
// when a screenshot could not be written.
bool Run(glyph::HeadlessBackend& backend, const glyph::Font& font) {
    backend.Key("q");
    glyph::Machine machine(backend, font);
    const int status = glyph::RunGlyphmonger(machine);
    if (!backend.ScreenshotErrors().empty()) {
        std::fputs(backend.ScreenshotErrors().c_str(), stderr);
        return false;
    }
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string directory = argc > 1 ? argv[1] : "docs";
    const glyph::FontLoad font = glyph::LoadConsoleFont();
    if (!font.font) {
        std::fprintf(stderr, "%s\n", font.error.c_str());
        return 1;
    }
    using glyph::MouseButton;
    using glyph::keys::ScanCode;
    glyph::HeadlessBackend backend;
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

    // An animation of three frames, the arrow moving right and down a cell a frame:
    // the third frame in the grid with the second's pixels as its onion skin.
    glyph::HeadlessBackend animation;
    animation.MouseTo(470, 400).Idle();
    for (int frame = 2; frame <= 3; ++frame) {
        animation.ExtendedKey(ScanCode::Insert).ExtendedKey(ScanCode::Right);
        animation.ExtendedKey(ScanCode::Down).Idle();
    }
    animation.Screenshot(directory + "/animation.png");

    // The F1 panel's pages.
    glyph::HeadlessBackend panel;
    panel.MouseTo(600, 400).Idle().ExtendedKey(ScanCode::F1);
    // A screenshot step is taken in the poll that waits for the next key.
    panel.Screenshot(directory + "/extra-keys.png").Key("x");
    panel.Screenshot(directory + "/extra-keys-2.png").Key("x").Idle();
    return Run(backend, *font.font) && Run(animation, *font.font) && Run(panel, *font.font) ? 0 : 1;
}
