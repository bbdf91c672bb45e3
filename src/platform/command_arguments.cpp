// The options read by the C library's getopt_long, so that each program takes what
// every GNU tool takes (--scale=4, --sc 4, "--" before a file named -x.BIN).
#include "platform/command_arguments.h"

#include <getopt.h>

namespace glyph {

namespace {

// The option's name as the user wrote it, up to any '='.
std::string WrittenName(const char* arg) {
    std::string name = arg;
    return name.substr(0, name.find('='));
}

}  // namespace

CommandArguments ReadCommandArguments(const std::vector<std::string>& args,
                                      std::span<const OptionRule> rules) {
    // getopt_long permutes the array it is given, so it reads a copy of its own.
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.emplace_back("program");
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // The leading ':' makes a missing value its own answer; the '-'-free string keeps
    // GNU's order-free reading.
    std::string shortOptions = ":";
    std::vector<option> longOptions;
    longOptions.reserve(rules.size() + 1);
    for (size_t i = 0; i < rules.size(); ++i) {
        const OptionRule& rule = rules[i];
        const int argument = rule.takesValue ? required_argument : no_argument;
        longOptions.push_back({rule.name, argument, nullptr, static_cast<int>(i) + 256});
        if (rule.shortName != '\0') {
            shortOptions += rule.shortName;
            if (rule.takesValue) {
                shortOptions += ':';
            }
        }
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    CommandArguments read;
    // getopt_long keeps its place in the C library; 0 starts it afresh for each line,
    // and opterr = 0 leaves the messages to the program.
    optind = 0;
    opterr = 0;
    const int argc = static_cast<int>(words.size());
    int found = 0;
    while ((found = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(),
                                nullptr)) != -1) {
        const char* written = argv[static_cast<size_t>(optind) - 1];
        if (found == '?' || found == ':') {
            if (read.problem.empty()) {
                std::string name = optopt != 0 && optopt < 256
                                       ? std::string("-") + static_cast<char>(optopt)
                                       : WrittenName(written);
                if (found == ':') {
                    read.problem = name + " needs a value";
                } else if (optopt >= 256) {
                    read.problem = "option '" + name + "' takes no value";
                } else {
                    read.problem = "unknown option '" + name + "'";
                }
            }
            continue;
        }
        size_t index = 0;
        if (found >= 256) {
            index = static_cast<size_t>(found - 256);
        } else {
            while (rules[index].shortName != static_cast<char>(found)) {
                ++index;
            }
        }
        const OptionRule& rule = rules[index];
        GivenOption given{rule.id, std::string("--") + rule.name, std::nullopt};
        if (rule.takesValue) {
            given.value = optarg;
        }
        read.options.push_back(std::move(given));
    }
    // The operands, which getopt_long has moved behind the options.
    for (size_t i = static_cast<size_t>(optind); i < words.size(); ++i) {
        read.operands.emplace_back(argv[i]);
    }
    return read;
}

}  // namespace glyph
