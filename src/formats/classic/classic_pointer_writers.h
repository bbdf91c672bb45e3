// The other systems' 16 x 16 two-plane pointers: a classic Mac CURS resource, an
// Atari GEM mouse form and an Amiga SetPointer sprite. Their readers are beside
// them, in classic_pointer_readers.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// The 68 bytes of a CURS resource; all four pens are exact.
std::string WriteMacCursor(const PointerImage& image);
// The 74 bytes of an MFORM for graf_mouse(USER_DEF, …) or vsc_form, big-endian as the
// 68000 holds it. No INVERTED pixels (see WithoutInverted).
std::string WriteGemMouseForm(const PointerImage& image);
// C source: the sprite words in chip memory and the offsets SetPointer takes. No
// INVERTED pixels.
std::string WriteAmigaPointer(const PointerImage& image, const std::string& identifier,
                              const std::string& sourceName);

}  // namespace glyph
