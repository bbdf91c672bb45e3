// A pointer as glyphconv moves it between formats: the mask rows and a hot spot.
#pragma once

#include <optional>
#include <string>

#include "model/mask_rows.h"

namespace glyph {

struct PointerGlyph {
    MaskRows maskRows;
    int hotSpotX = 1;
    int hotSpotY = 1;

    // The pen of pixel (x, y), both 0-15 from the top left.
    [[nodiscard]] Pen PenAt(int x, int y) const;
    void SetPen(int x, int y, Pen pen);
    bool operator==(const PointerGlyph&) const = default;
};

// A blank pointer: every pixel UNCHANGED, hot spot 1, 1.
PointerGlyph BlankGlyph();

// What becomes of an INVERTED pixel in a target that cannot show one. Keep leaves it,
// for a PNG, which marks it with a colour of its own.
enum class InvertPolicy { Black, Shadow, Checker, Fail, Keep };

// The pen each pixel takes in a two-colour-plus-transparency target. Counts the
// INVERTED pixels that had to be approximated; nothing when the policy is Fail and
// there are any.
struct Approximation {
    PointerGlyph glyph;
    int approximated = 0;
};
std::optional<Approximation> WithoutInverted(const PointerGlyph& glyph, InvertPolicy policy);

}  // namespace glyph
