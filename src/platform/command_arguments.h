// A program's command line read the way GNU tools read theirs, by getopt_long: long
// options with their value after '=' or as the next argument, unambiguous
// abbreviations, options and operands in any order, and "--" ending the options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace glyph {

struct OptionRule {
    const char* name;  // without the leading "--"
    bool takesValue;
    int id;          // what the caller switches on
    char shortName;  // '\0' when the option has no one-letter form
};

struct GivenOption {
    int id;
    std::string name;  // as "--name", for messages
    std::optional<std::string> value;
};

struct CommandArguments {
    std::vector<GivenOption> options;  // in the order given
    std::vector<std::string> operands;
    // The first option that could not be read ("unknown option '--x'", "--size needs a
    // value"), without the program's name; empty when all were read.
    std::string problem;
};

// args are the arguments after the program's name.
CommandArguments ReadCommandArguments(const std::vector<std::string>& args,
                                      std::span<const OptionRule> rules);

}  // namespace glyph
