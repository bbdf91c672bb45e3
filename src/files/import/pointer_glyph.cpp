// Pixel access over the mask rows, and the stand-ins for INVERTED pixels.
#include "files/import/pointer_glyph.h"

namespace glyph {

// Mask rows and columns count from 1, with the screen mask in rows 1-16 and the cursor mask in
// rows 17-32. Pixel (0, 0) is column 1 of rows 1 and 17; pixel (15, 15) is column 16 of rows 16
// and 32.
Pen PointerGlyph::PenAt(int x, int y) const {
    const std::optional<Pen> pen =
        PenOf(maskRows.Character(y + 1, x + 1), maskRows.Character(y + 17, x + 1));
    // A pair of mask characters that PenOf gives no pen for reads as transparent.
    return pen.value_or(Pen::Unchanged);
}

// Both masks are written together, because a pen is defined only by the pair.
void PointerGlyph::SetPen(int x, int y, Pen pen) {
    const PenMasks masks = MasksOf(pen);
    maskRows.SetCharacter(y + 1, x + 1, masks.screenMask);
    maskRows.SetCharacter(y + 17, x + 1, masks.cursorMask);
}

PointerGlyph BlankGlyph() {
    PointerGlyph glyph;
    for (int r = 1; r <= 16; ++r) {
        glyph.maskRows.Store(r, "1111111111111111");
        glyph.maskRows.Store(r + 16, "0000000000000000");
    }
    return glyph;
}

// Pens are read from glyph and written to the copy in result, so the original pattern of inverted
// pixels stays available to the shadow pass.
std::optional<Approximation> WithoutInverted(const PointerGlyph& glyph, InvertPolicy policy) {
    Approximation result{glyph, 0};
    if (policy == InvertPolicy::Keep) {
        return result;
    }
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (glyph.PenAt(x, y) != Pen::Inverted) {
                continue;
            }
            ++result.approximated;
            switch (policy) {
                case InvertPolicy::Fail:
                    return std::nullopt;
                // Keep has returned before the loop and is listed only to complete the switch.
                case InvertPolicy::Keep:
                case InvertPolicy::Black:
                case InvertPolicy::Shadow:
                    result.glyph.SetPen(x, y, Pen::Black);
                    break;
                case InvertPolicy::Checker:
                    // Pixel (0, 0) turns black, (1, 0) white and (1, 1) black again.
                    result.glyph.SetPen(x, y, (x + y) % 2 == 0 ? Pen::Black : Pen::White);
                    break;
            }
        }
    }
    // This has to follow the whole first pass. If (3, 3) and (4, 4) are both inverted, (4, 4) is
    // black by now and is not overwritten with white. The loops end at 14 so that x + 1 and y + 1
    // stay inside the pointer. The added white pixels are not counted as approximated.
    if (policy == InvertPolicy::Shadow) {
        // A white pixel below and right of each inverted one, where that pixel is
        // transparent, so the stand-in stays visible on dark backgrounds too.
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (glyph.PenAt(x, y) == Pen::Inverted &&
                    result.glyph.PenAt(x + 1, y + 1) == Pen::Unchanged) {
                    result.glyph.SetPen(x + 1, y + 1, Pen::White);
                }
            }
        }
    }
    return result;
}

}  // namespace glyph
