// The editor takes at most one file; everything else it needs is chosen inside it.
#include "editor/command_line.h"

namespace glyph {

// Turns the editor's arguments into a CommandLine and holds the help and version texts.
// ParseCommandLine walks the arguments twice, first for help and version, then for options and the
// file, and returns at the first thing that settles the result. It opens and prints nothing; the
// outcome is all in the returned action, file name and problem.
std::string_view EditorUsage() {
    return "Usage: glyphmonger [FILE]\n"
           "\n"
           "Edits a 16 x 16 mouse pointer in a window. With FILE, starts with that pointer\n"
           "file loaded: any file L loads (the binary, hexadecimal and Basic Data formats,\n"
           "and a C header, X bitmap pair, Windows cursor, Xcursor or PNG that is exactly a\n"
           "16 x 16 pointer). S saves, L loads, Q quits.\n"
           "An image that would be lost on quitting is kept in\n"
           "$XDG_STATE_HOME/glyphmonger/unsaved.BIN (~/.local/state/... when unset).\n"
           "\n"
           "Options:\n"
           "  --help, --version\n"
           "\n"
           "Exit status: 0 after quitting with nothing lost, 1 when FILE cannot be loaded,\n"
           "no window opens or the X server goes away, 2 a usage error, 3 when an image\n"
           "that would be lost could not be kept.\n";
}

std::string_view EditorVersion() {
    return "glyphmonger 1.0.0 (Glyphmonger)\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    // Help and version win wherever they stand before "--", as in glyphconv.
    for (const std::string& arg : args) {
        // After "--" an argument is a file name, so "-- --help" edits a file called --help.
        if (arg == "--") {
            break;
        }
        if (arg == "--help" || arg == "-h") {
            return {CommandLine::Action::ShowHelp, {}, {}};
        }
        if (arg == "--version") {
            return {CommandLine::Action::ShowVersion, {}, {}};
        }
    }
    for (const std::string& arg : args) {
        // Only the first "--" is taken as the marker; in "-- --" the second becomes the file name.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            // The size test lets a lone "-" through as a file name.
            return {CommandLine::Action::UsageError, {}, "unknown option '" + arg + "'"};
        } else if (!line.startFile.empty() || arg.empty()) {
            // An empty name is refused because an empty startFile already means that no file was
            // given.
            return {CommandLine::Action::UsageError,
                    {},
                    arg.empty() ? "an empty FILE name" : "expected at most one FILE"};
        } else {
            line.startFile = arg;
        }
    }
    return line;
}

}  // namespace glyph
