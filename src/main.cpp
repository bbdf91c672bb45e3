// Glyphmonger: an editor for the 16 x 16 two-plane mouse pointer.
#include <signal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editor/command_line.h"
#include "editor/program.h"
#include "platform/font.h"
#include "platform/machine.h"
#include "platform/stop_signals.h"
#include "platform/terminal_text.h"
#include "platform/window_backend.h"
#include "storage/unsaved_image.h"

int main(int argc, char** argv) {
    // A file size limit makes write() fail with EFBIG, which the save reports as "Disk
    // full" and undoes; left at its default, the signal would end the session instead.
    signal(SIGXFSZ, SIG_IGN);
    const glyph::CommandLine line =
        glyph::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case glyph::CommandLine::Action::ShowHelp:
            std::fputs(glyph::EditorUsage().data(), stdout);
            return 0;
        case glyph::CommandLine::Action::ShowVersion:
            std::fputs(glyph::EditorVersion().data(), stdout);
            return 0;
        case glyph::CommandLine::Action::UsageError:
            std::fprintf(stderr, "glyphmonger: %s\nTry 'glyphmonger --help'.\n",
                         glyph::TerminalSafe(line.problem).c_str());
            return 2;
        case glyph::CommandLine::Action::Edit:
            break;
    }
    const glyph::FontLoad font = glyph::LoadConsoleFont();
    if (!font.font) {
        std::fprintf(stderr, "%s\n", font.error.c_str());
        return 1;
    }
    const std::unique_ptr<glyph::Backend> backend = glyph::CreateWindowBackend();
    // Before the window opens, so that no thread SDL starts can take the signals.
    glyph::StopSignals signals(*backend);
    glyph::Machine machine(*backend, *font.font);
    glyph::EditorSession session(machine.display, machine.mouse, backend.get());
    session.startFile = line.startFile;
    session.unsavedPath = glyph::KeptImagePath();
    return glyph::RunGlyphmonger(session);
}
