// The editor's command line: one FILE at most, --help and --version, usage errors.
#include <gtest/gtest.h>

#include "editor/command_line.h"

namespace glyph {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, Arguments) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string startFile;
        std::string problem;
    };
    // The list {} means no arguments at all, while {""} is one argument that is empty, and only
    // the second is an error. The first option that decides the action ends the reading: --version
    // wins although --bogus follows it. A FILE given before --help is dropped, so startFile is
    // expected empty there. After "--" everything is a FILE, even "--help", and a lone "-" is a
    // FILE too.
    const Case cases[] = {
        {{}, Action::Edit, "", ""},
        {{"ARROW.BIN"}, Action::Edit, "ARROW.BIN", ""},
        {{"--", "-odd.BIN"}, Action::Edit, "-odd.BIN", ""},
        {{"-"}, Action::Edit, "-", ""},
        {{"--help"}, Action::ShowHelp, "", ""},
        {{"A.BIN", "-h"}, Action::ShowHelp, "", ""},
        {{"--version", "--bogus"}, Action::ShowVersion, "", ""},
        {{"--", "--help"}, Action::Edit, "--help", ""},
        {{"--bogus"}, Action::UsageError, "", "unknown option '--bogus'"},
        {{"-x"}, Action::UsageError, "", "unknown option '-x'"},
        {{"--version=2"}, Action::UsageError, "", "option '--version' takes no value"},
        // As GNU tools read them: an unambiguous abbreviation, options after the
        // FILE, and "--" anywhere.
        {{"--vers"}, Action::ShowVersion, "", ""},
        {{"A.BIN", "--he"}, Action::ShowHelp, "", ""},
        {{"--", "-x.BIN"}, Action::Edit, "-x.BIN", ""},
        {{"A.BIN", "--", "-x.BIN"}, Action::UsageError, "", "expected at most one FILE"},
        {{"A.BIN", "B.BIN"}, Action::UsageError, "", "expected at most one FILE"},
        {{""}, Action::UsageError, "", "an empty FILE name"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& arg : c.args) {
            // The brackets make an empty argument visible in a failure message: {""} gives "[]",
            // no arguments give nothing.
            joined += "[" + arg + "]";
        }
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << joined;
        EXPECT_EQ(line.startFile, c.startFile) << joined;
        // The problem is compared in the successful cases too, so a message left behind by a good
        // command line fails the test.
        EXPECT_EQ(line.problem, c.problem) << joined;
    }
}

TEST(CommandLine, HelpNamesTheFileAndTheKeptImage) {
    const std::string usage(EditorUsage());
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(usage.rfind("Usage: glyphmonger [FILE]\n", 0), 0u);
    EXPECT_NE(usage.find("unsaved.BIN"), std::string::npos);
    EXPECT_EQ(std::string(EditorVersion()),
              std::string("glyphmonger ") + GLYPH_PROJECT_VERSION + " (Glyphmonger)\n");
}

}  // namespace
}  // namespace glyph
