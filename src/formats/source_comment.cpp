// The terminal's rule for what is shown as characters, and then the comment closers.
#include "formats/source_comment.h"

#include "platform/terminal_text.h"

namespace glyph {

std::string CommentSafe(std::string_view name) {
    std::string text = TerminalSafe(name);
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view pair = std::string_view(text).substr(i, 2);
        const bool brace = text[i] == '{' || text[i] == '}';
        if (text[i] == '\n' || brace || pair == "*/" || pair == "*)") {
            text[i] = '?';
        } else if (pair == "/*" || pair == "(*") {
            text[i + 1] = '?';
        }
    }
    return text;
}

}  // namespace glyph
