// Stand-ins for INVERTED pixels, for the targets that cannot show one.
#pragma once

#include <optional>

#include "model/pointer_image.h"

namespace glyph {

// What becomes of an INVERTED pixel in a target that cannot show one. Keep leaves it,
// for a PNG, which marks it with a colour of its own.
enum class InvertPolicy { Black, Shadow, Checker, Fail, Keep };

// The pen each pixel takes in a two-colour-plus-transparency target. Counts the
// INVERTED pixels that had to be approximated; nothing when the policy is Fail and
// there are any.
struct Approximation {
    PointerImage image;
    int approximated = 0;
};
std::optional<Approximation> WithoutInverted(const PointerImage& image, InvertPolicy policy);

}  // namespace glyph
