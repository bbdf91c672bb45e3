// How a picture that is not already a 16 x 16 pointer may be taken in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "model/pointer_image.h"

namespace glyph {

enum class CropMode { None, At, Auto };

// What a read held and did beyond the input itself, so that a test can see that a
// hostile file cost a bounded amount of work without timing it.
struct ReadCost {
    int imagesDecoded = 0;  // images whose pixels were unpacked
    int imagesKept = 0;     // the most images of the file held as candidates at once
    size_t valuesKept = 0;  // numbers of a listing (an X bitmap's bits) held
    int chunksSkipped = 0;  // PNG chunks passed over unread, as nothing in them is a pixel
};

// Which 16 of a pasted listing's 32 words come first.
enum class WordOrder { ScreenFirst, CursorFirst };

struct ImportOptions {
    CropMode crop = CropMode::None;
    int cropX = 0;  // with CropMode::At, the window's top-left pixel
    int cropY = 0;
    std::optional<int> size;  // which image of a file that holds several sizes
    bool fit = false;         // scale a larger picture down to 16 x 16
    bool strict = false;      // refuse rather than approximate a pixel
    // Given by the user, it replaces the file's hot spot, which then need not fall
    // inside the window.
    std::optional<HotSpot> hotSpot;
    // An X bitmap's mask, read by the caller, which knows where to look for it.
    std::optional<std::string> maskBytes;
    std::string maskName;
    // Where the reader adds up its cost, when the caller asks for it.
    ReadCost* cost = nullptr;
    // For a pasted listing of words: the order when its content cannot tell it, and
    // whether bit 0 rather than bit 15 is the leftmost pixel.
    std::optional<WordOrder> order;
    bool leastSignificantBitFirst = false;
};

}  // namespace glyph
