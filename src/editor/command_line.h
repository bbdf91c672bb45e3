// What the editor's command line asks for: a file to start with, help, or the version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glyph {

struct CommandLine {
    enum class Action { Edit, ShowHelp, ShowVersion, UsageError };
    Action action = Action::Edit;
    // The file to start with; empty starts with the default arrow.
    std::string startFile;
    // For UsageError, what was wrong, without the program's name.
    std::string problem;
};

// args are the arguments after the program's name. "--" ends the options, so a file
// whose name starts with '-' can still be given.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string_view EditorUsage();
std::string_view EditorVersion();

}  // namespace glyph
