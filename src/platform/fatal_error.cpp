// The fatal error report, and the messages of the error numbers the program can meet.
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/display.h"

namespace glyph {

std::string_view ErrorMessage(int errorNumber) {
    static constexpr std::array<std::pair<int, std::string_view>, 14> kMessages = {{
        {5, "Illegal function call"},
        {53, "File not found"},
        {57, "Device I/O error"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {64, "Bad file name"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {72, "Disk-media error"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {7, "Out of memory"},
    }};
    for (const auto& [number, message] : kMessages) {
        if (number == errorNumber) {
            return message;
        }
    }
    return "Unprintable error";
}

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

void Display::FatalError(int errorNumber, std::source_location where) {
    const std::string report = std::string(ErrorMessage(errorNumber)) + " in module GLYPHMON" +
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
        try {
            keyboard_.WaitForKey();
        } catch (const CloseRequested&) {
            // Closing the window answers the request as a key would.
        }
        write("\n");
    }
    throw ProgramEnd{errorNumber};
}

}  // namespace glyph
