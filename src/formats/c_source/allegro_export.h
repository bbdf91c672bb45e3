// The pointer as C source for Allegro 4's set_mouse_sprite.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// identifier_create_sprite(), which draws the pointer into a new BITMAP of the screen's
// colour depth (UNCHANGED in the bitmap's mask colour, which Allegro leaves
// transparent), and the hot spot for set_mouse_sprite_focus. Allegro cannot invert
// the screen: the image must hold no INVERTED pixel (see WithoutInverted).
std::string WriteAllegroSprite(const PointerImage& image, const std::string& identifier,
                               const std::string& sourceName);

}  // namespace glyph
