// The pointer as source for the BASICs people use for DOS programs today: FreeBASIC's
// DOS target, QB64 and GW-BASIC.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// An include file for FreeBASIC's DOS target: the words, the hot spot and
// identifier_set_pointer(), which copies the words below 1 MB and calls function 9.
std::string WriteFreeBasic(const PointerImage& image, const std::string& identifier,
                           const std::string& sourceName);

// QB64 has no function 9, so the pointer is drawn by the program itself in SCREEN 12:
// an AND image and an XOR image, put in that order, which is the driver's rule.
std::string WriteQb64(const PointerImage& image, const std::string& identifier,
                      const std::string& sourceName);

// Numbered DATA lines for GW-BASIC's READ: the hot spot, then the 32 words. No line
// is blank, since GW-BASIC reads a number alone as "delete this line".
std::string WriteGwBasic(const PointerImage& image, const std::string& identifier,
                         const std::string& sourceName);

}  // namespace glyph
