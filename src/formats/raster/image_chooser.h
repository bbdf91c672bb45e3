// Choosing one image of a file that holds several while keeping only the images that
// can be chosen, so that a file listing thousands costs no more than one listing a few.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/raster/pointer_raster.h"

namespace glyph {

// No pointer file holds more than a few images of one size: beyond this many, or this
// many pixels in all, the images to compare are refused rather than decoded.
inline constexpr int kMostImagesCompared = 64;
inline constexpr long kMostPixelsCompared = long{kLargestPicture} * kLargestPicture;

// A refusal names this many of the sizes found and counts the rest, so that it stays
// one short line however many images a file lists.
inline constexpr int kMostSizesNamed = 8;

// Takes a file's images one at a time, in the file's order, and picks as
// ReadChosenImage says: the 16 x 16 image closest to the four pens, the one of the size
// the options name, when asked to scale the one that needs the least scaling, or with a
// window the narrowest.
class ImageChooser {
  public:
    explicit ImageChooser(const ImportOptions& options) : options_(options) {}

    // Whether an image of this size is one the choice compares (rather than one only
    // named, or taken for a window when nothing fits).
    [[nodiscard]] bool Fits(int width, int height, int nominalSize) const;
    void Offer(ImageChoice image);
    // Decodes the images to compare and reads the best; what and name are for messages
    // ("a Windows cursor", the file's name).
    [[nodiscard]] ReadResult Choose(const std::string& what, const std::string& name) const;

  private:
    const ImportOptions& options_;
    std::vector<ImageChoice> fitting_;  // at most one past the budget
    int fittingCount_ = 0;
    long fittingPixels_ = 0;
    std::optional<ImageChoice> narrowest_;
    // When asked to scale, the image that needs the least scaling: the smallest that
    // covers a pointer, or else the largest.
    std::optional<ImageChoice> toFit_;
    std::vector<std::string> labels_;  // the first kMostSizesNamed
    int imageCount_ = 0;
};

}  // namespace glyph
