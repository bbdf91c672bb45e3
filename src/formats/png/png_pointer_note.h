// The note glyphconv writes into its PNGs so that they read back whole: the hot spot,
// which a picture has no place for, and the size of one pointer pixel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/pointer_image.h"

namespace glyph {

struct PngPointerNote {
    HotSpot hotSpot;  // in pointer pixels, 0-15
    int scale = 1;    // picture pixels per pointer pixel, 1-64
};

// The PNG with a tEXt chunk "glyphconv" = "hot spot X,Y; scale N" after its header.
// Other programs keep or drop the chunk; none of them draws it.
std::string WithPointerNote(std::string_view png, const PngPointerNote& note);

// The note of a PNG glyphconv wrote, or nothing when there is none or it is damaged.
std::optional<PngPointerNote> FindPointerNote(std::string_view png);

// A picture of 16 * scale pixels square whose every scale x scale block is one colour,
// taken down to 16 x 16 RGBA in place; false, with the picture untouched, otherwise
// (the picture was edited since glyphconv wrote it).
bool ShrinkToPointer(std::string& rgba, int& width, int& height, int scale);

}  // namespace glyph
