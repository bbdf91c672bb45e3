// The editor takes at most one file; everything else it needs is chosen inside it.
#include "editor/command_line.h"

#include <array>
#include <string>

#include "glyph_version.h"
#include "platform/command_arguments.h"

namespace glyph {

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

// The text is put together on the first call and kept in a static, so the returned view stays
// valid after the function ends. A view of a local string would dangle.
std::string_view EditorVersion() {
    static const std::string version = std::string("glyphmonger ") + kVersion + " (Glyphmonger)\n";
    return version;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    enum Option { kHelpOption, kVersionOption };
    static constexpr std::array<OptionRule, 2> kOptions = {{
        {"help", false, kHelpOption, 'h'},
        {"version", false, kVersionOption, '\0'},
    }};
    const CommandArguments read = ReadCommandArguments(args, kOptions);
    // Help and version win wherever they stand before "--", as in glyphconv, even over
    // an option that could not be read.
    for (const GivenOption& option : read.options) {
        // The loop returns at the first of the two it meets, so "--version --help" shows the
        // version and "--help --version" the help.
        if (option.id == kHelpOption) {
            return {CommandLine::Action::ShowHelp, {}, {}};
        }
        if (option.id == kVersionOption) {
            return {CommandLine::Action::ShowVersion, {}, {}};
        }
    }
    // Tested before the operands, so a bad option is the problem reported even when there are also
    // too many files.
    if (!read.problem.empty()) {
        return {CommandLine::Action::UsageError, {}, read.problem};
    }
    CommandLine line;
    for (const std::string& operand : read.operands) {
        // An empty startFile doubles as "no file given yet", so an empty operand has to be refused
        // here: let through, it would start the default arrow, and a second name after it would
        // pass as the first. For "a.BIN" followed by "", both tests hold and the message names the
        // empty one.
        if (!line.startFile.empty() || operand.empty()) {
            return {CommandLine::Action::UsageError,
                    {},
                    operand.empty() ? "an empty FILE name" : "expected at most one FILE"};
        }
        line.startFile = operand;
    }
    return line;
}

}  // namespace glyph
