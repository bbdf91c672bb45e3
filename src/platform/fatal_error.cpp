// The fatal error report: the message, the module and the place, then a key wait.
#include <array>
#include <cstdio>
#include <string>

#include "platform/display.h"

namespace glyph {

namespace {

// Two groups of four hexadecimal digits: the source file's checksum and the line of
// the failing call, so that a report names the place it came from.
std::string ReportAddress(const std::source_location& where) {
    uint16_t segment = 0;
    for (const char* c = where.file_name(); *c != '\0'; ++c) {
        segment = static_cast<uint16_t>(segment * 31u + static_cast<unsigned char>(*c));
    }
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04X:%04X", segment,
                  static_cast<unsigned>(where.line() & 0xFFFFu));
    return text.data();
}

}  // namespace

void Display::FatalError(ErrorNumber error, std::source_location where) {
    const std::string report = std::string(ErrorMessage(error)) + " in module GLYPHMON" +
                               " at address " + ReportAddress(where);
    // The report goes out through the console at the text cursor, over whatever the
    // screen shows; the mode is not changed first.
    auto write = [this](std::string_view text) {
        if (mode_ != DisplayMode::Graphics) {
            console_.WriteTerminal(text);
            return;
        }
        for (char c : text) {
            if (c == '\n') {
                text_.LineEnd();
            } else {
                text_.PutCharacter(static_cast<unsigned char>(c));
            }
        }
    };
    write("\n");
    write(report);
    write("\n");
    console_.WriteError(report + "\n");
    if (console_.IsInteractive()) {
        write("\nHit any key to return to system");
        console_.Pause(500);
        keyboard_.DiscardTypedKeys();
        // Closing the window answers the request as a key would.
        static_cast<void>(keyboard_.WaitForKey());
        write("\n");
    }
    throw ProgramEnd{NumberOf(error)};
}

}  // namespace glyph
