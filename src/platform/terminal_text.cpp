// One pass over the UTF-8, through the decoder every other crossing uses.
#include "platform/terminal_text.h"

#include "platform/code_page_437.h"

namespace glyph {

std::string TerminalSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const char32_t code = NextUtf8Character(text, at);
        const bool control = (code < 0x20 && code != '\n') || (code >= 0x7F && code < 0xA0);
        // A real U+FFFD in the text decodes to the same value as a malformed byte, so it becomes
        // '?' as well. One '?' stands for the whole decoded step: U+009B, two bytes long, shrinks
        // to one.
        if (control || code == kReplacementCharacter) {
            safe.push_back('?');
        } else {
            // The original bytes are copied, not encoded again.
            safe.append(text.substr(start, at - start));
        }
    }
    return safe;
}

void WriteTerminalSafe(std::FILE* stream, std::string_view text) {
    const std::string safe = TerminalSafe(text);
    std::fwrite(safe.data(), 1, safe.size(), stream);
    std::fflush(stream);
}

}  // namespace glyph
