// The only place glyphconv reaches the editor's message table.
#include "glyphconv/file_error_text.h"

#include "platform/display.h"

namespace glyph {

std::string_view FileErrorText(int error) {
    return ErrorMessage(error);
}

}  // namespace glyph
