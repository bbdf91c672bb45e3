// What a reader gives back: a pointer, or a message that names the file and the place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/pointer_image.h"

namespace glyph {

struct ReadResult {
    std::optional<PointerImage> glyph;
    std::string error;                  // "NAME:LINE: what is wrong" when glyph is empty
    std::vector<std::string> warnings;  // things the user should know about a good read
    // Pixels that were not exactly one of the four pens and took the nearest one; a
    // read with none is exact.
    int approximated = 0;
    // Refused only because the picture is larger than 16 x 16 and no window was named.
    bool tooLarge = false;
};

inline ReadResult ReadFailure(std::string message) {
    return {std::nullopt, std::move(message), {}, 0, false};
}

}  // namespace glyph
