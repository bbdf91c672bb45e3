// Text bound for the terminal, made safe to show: what a file name (or any other input
// quoted in a message) holds must never reach the terminal as its own control sequence.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace glyph {

// The text with every control character but the line feed (C0, DEL, and the C1 set
// that UTF-8 spells from U+0080 to U+009F), and every byte that is not part of a
// well-formed UTF-8 sequence, replaced by '?'. A terminal then shows the name as
// characters, and a name holding ESC cannot retitle or rewrite the terminal.
std::string TerminalSafe(std::string_view text);

// Writes the text, made safe, to one of the process's own streams (stdout, stderr) at
// once, as every backend's console does: a message must be out before the program ends
// or waits.
void WriteTerminalSafe(std::FILE* stream, std::string_view text);

}  // namespace glyph
