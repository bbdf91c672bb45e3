// The desktop program's side of the browser test: runs a scripted session on the
// headless backend in a directory, leaving there the files it saved and a picture of
// the screen at each checkpoint, for the page's session to be compared with.
//
// Usage: web_reference_session DIR STEP...
//   move:X,Y  click:X,Y  key:C (one character)  key:enter|escape|down|up|ctrl-z
//   type:TEXT  shot:NAME (DIR/NAME.png once the program has drawn what came before)
#include <cstdio>
#include <string>
#include <string_view>

#include "editor/program.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/key_codes.h"
#include "platform/machine.h"

namespace {

bool ParsePoint(std::string_view text, int& x, int& y) {
    return std::sscanf(std::string(text).c_str(), "%d,%d", &x, &y) == 2;
}

bool AddStep(glyph::HeadlessBackend& script, const std::string& directory, std::string_view step) {
    const size_t colon = step.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view kind = step.substr(0, colon);
    const std::string_view value = step.substr(colon + 1);
    int x = 0;
    int y = 0;
    if ((kind == "move" || kind == "click") && ParsePoint(value, x, y)) {
        if (kind == "move") {
            script.MouseTo(x, y);
        } else {
            script.Click(glyph::MouseButton::Left, x, y);
        }
        return true;
    }
    if (kind == "key") {
        if (value == "enter") {
            script.Key("\r");
        } else if (value == "escape") {
            script.Key("\x1b");
        } else if (value == "down") {
            script.ExtendedKey(glyph::keys::ScanCode::Down);
        } else if (value == "up") {
            script.ExtendedKey(glyph::keys::ScanCode::Up);
        } else if (value == "ctrl-z") {
            script.Key(std::string(glyph::keys::kCtrlZKey));
        } else if (value.size() == 1) {
            script.Key(std::string(value));
        } else {
            return false;
        }
        return true;
    }
    if (kind == "type") {
        script.Type(value);
        return true;
    }
    if (kind == "shot") {
        // Two polls: one for the pass that acts on what came before, one to draw it.
        script.Idle(2).Screenshot(directory + "/" + std::string(value) + ".png");
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: web_reference_session DIR STEP...\n", stderr);
        return 2;
    }
    const std::string directory = argv[1];
    glyph::HeadlessBackend backend;
    for (int i = 2; i < argc; ++i) {
        if (!AddStep(backend, directory, argv[i])) {
            std::fprintf(stderr, "web_reference_session: bad step '%s'\n", argv[i]);
            return 2;
        }
    }
    const glyph::FontLoad font = glyph::LoadConsoleFont();
    if (!font.font) {
        std::fprintf(stderr, "%s\n", font.error.c_str());
        return 1;
    }
    glyph::Machine machine(backend, *font.font);
    glyph::EditorSession session(machine.display, machine.mouse);
    session.directory = directory;
    const int status = glyph::RunGlyphmonger(session);
    if (!backend.ScreenshotErrors().empty()) {
        std::fputs(backend.ScreenshotErrors().c_str(), stderr);
        return 1;
    }
    return status;
}
