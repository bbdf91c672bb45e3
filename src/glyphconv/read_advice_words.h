// glyphconv's words for what a reader advises: the options of its own command line.
#pragma once

#include <string>

#include "formats/conversion_result.h"

namespace glyph {

// The reader's text with the advice put in glyphconv's words: after the text, or inside
// the parentheses that close it where the advice belongs there.
std::string WithAdvice(const std::string& text, ReadAdvice advice);

// A refusal or a warning of a read, as glyphconv prints it after "glyphconv: ".
std::string ErrorInWords(const ReadResult& read);
std::string WarningInWords(const ReadWarning& warning);

}  // namespace glyph
