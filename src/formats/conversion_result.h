// What a reader gives back: a pointer, or a message that names the file and the place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/pointer_image.h"

namespace glyph {

// What would help with a refusal or a warning, said in the reader's terms of pictures,
// windows and pens. The program that shows the message puts it into its own words (a
// command line names its options), so a reader's text ends where the advice begins.
enum class ReadAdvice {
    None,
    // A picture larger than a pointer: scale it down, or take a 16 x 16 window of it.
    ScaleDownOrTakeWindow,
    // A file of several images, none of them 16 x 16: scale one down, take a window of
    // one, or pick an image by its size.
    ScaleOneDownTakeWindowOrPickSize,
    // No window holds every visible pixel, but a window at a named place still can be
    // taken.
    TakeWindowAtAPlace,
    // A window was asked of a picture that is already the size of a pointer.
    NoWindowToTake,
    // The picture was scaled down because that was asked for.
    ScaledDownAsAsked,
    // The hot spot is missing or unusable: a hot spot can be given.
    GiveHotSpot,
    // Pixels that are not exactly a pen were refused because exact pens were asked for.
    RefusedAsAskedForExactPens,
    // Pixels were given the nearest pen; asking for exact pens refuses them instead. The
    // advice belongs inside the parentheses that close the reader's text.
    ExactPensWouldRefuse,
    // The bytes are no format told from the content: the format can be named.
    NameFormat,
    // A listing's two halves cannot be told apart: their order can be named.
    NameOrder,
    // An X bitmap was read without a mask: the mask can be named.
    NameMask,
};

// A thing the user should know about a good read, with what would help.
struct ReadWarning {
    std::string text;
    ReadAdvice advice = ReadAdvice::None;
};

struct ReadResult {
    std::optional<PointerImage> image;
    std::string error;                  // "NAME:LINE: what is wrong" when image is empty
    std::vector<ReadWarning> warnings;  // things the user should know about a good read
    // Pixels that were not exactly one of the four pens and took the nearest one; a
    // read with none is exact.
    int approximated = 0;
    // Refused only because the picture is larger than 16 x 16 and no window was named.
    bool tooLarge = false;
    // What would help with the error.
    ReadAdvice errorAdvice = ReadAdvice::None;
    // Every frame in order, when the file is an animation of two or more (image is
    // then the one shown first); empty for a file of one image. Callers that want one
    // image read image alone.
    std::vector<PointerImage> frames = {};
    // With frames: how long each shows.
    int frameDelay_ms = 0;
};

inline ReadResult ReadFailure(std::string message, ReadAdvice advice = ReadAdvice::None) {
    return {std::nullopt, std::move(message), {}, 0, false, advice};
}

}  // namespace glyph
