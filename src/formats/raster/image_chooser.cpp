// The images that fit are kept until there are more than a pointer file ever has; the
// others leave only their label, and the narrowest of them in case a window is asked.
#include "formats/raster/image_chooser.h"

#include <algorithm>

namespace glyph {

// When the options name a size, only the nominal size counts and the pixel dimensions are ignored,
// so an image of nominal size 24 that measures 22 x 23 fits a request for 24. With no size named,
// both sides must be 16: a 16 x 15 image does not fit.
bool ImageChooser::Fits(int width, int height, int nominalSize) const {
    return options_.size ? nominalSize == *options_.size : width == 16 && height == 16;
}

void ImageChooser::Offer(ImageChoice image) {
    ++imageCount_;
    if (labels_.size() < static_cast<size_t>(kMostSizesNamed)) {
        labels_.push_back(image.label);
    }
    if (Fits(image.width, image.height, image.nominalSize)) {
        ++fittingCount_;
        fittingPixels_ += long{image.width} * image.height;
        // Both totals go on growing after the list is emptied, so the condition stays true for the
        // rest of the file and Choose can report how many images there were. Sixty-four 16 x 16
        // images pass, at 16384 pixels; the sixty-fifth empties the list.
        if (fittingCount_ > kMostImagesCompared || fittingPixels_ > kMostPixelsCompared) {
            // Refused whatever else comes: nothing more of them need be kept.
            fitting_.clear();
            fitting_.shrink_to_fit();
        } else {
            fitting_.push_back(std::move(image));
        }
    } else {
        if (options_.fit) {
            const bool covers = image.width >= 16 && image.height >= 16;
            const bool chosenCovers = toFit_ && toFit_->width >= 16 && toFit_->height >= 16;
            // An image that covers 16 x 16 beats one that does not; of two that cover, the
            // narrower wins, and of two that do not, the wider. Squares of 12, 48 and 32 offered
            // in that order leave 12, then 48, then 32.
            if (!toFit_ || (covers && (!chosenCovers || image.width < toFit_->width)) ||
                (!covers && !chosenCovers && image.width > toFit_->width)) {
                // Copied, not moved, because the same image may still become the narrowest below.
                toFit_ = image;
            }
        }
        if (!narrowest_ || image.width < narrowest_->width) {
            narrowest_ = std::move(image);
        }
    }
    if (options_.cost) {
        const int kept =
            static_cast<int>(fitting_.size()) + (narrowest_ ? 1 : 0) + (toFit_ ? 1 : 0);
        options_.cost->imagesKept = std::max(options_.cost->imagesKept, kept);
    }
}

ReadResult ImageChooser::Choose(const std::string& what, const std::string& name) const {
    if (imageCount_ == 0) {
        return ReadFailure(name + ": " + what + " with no image glyphconv can read");
    }
    std::string found;
    for (const std::string& label : labels_) {
        found += (found.empty() ? "" : ", ") + label;
    }
    if (imageCount_ > static_cast<int>(labels_.size())) {
        found +=
            ", and " + std::to_string(imageCount_ - static_cast<int>(labels_.size())) + " more";
    }
    const std::string sizeAsked =
        options_.size ? "of size " + std::to_string(*options_.size) : "of 16 x 16";
    // Tested before the list is looked at: going over a limit empties fitting_, which would
    // otherwise read as no image fitting.
    if (fittingCount_ > kMostImagesCompared || fittingPixels_ > kMostPixelsCompared) {
        return ReadFailure(name + ": " + what + " with " + std::to_string(fittingCount_) +
                           " images " + sizeAsked + " to compare; glyphconv compares at most " +
                           std::to_string(kMostImagesCompared) + ", of " +
                           std::to_string(kLargestPicture) + " x " +
                           std::to_string(kLargestPicture) + " pixels in all");
    }
    std::vector<const ImageChoice*> wanted;
    for (const ImageChoice& image : fitting_) {
        wanted.push_back(&image);
    }
    // A named size that is not there is refused before scaling or a window is considered, so
    // neither puts another size in its place.
    if (wanted.empty() && options_.size) {
        return ReadFailure(name + ": " + what + " with images " + found + "; none of size " +
                           std::to_string(*options_.size));
    }
    if (wanted.empty() && options_.fit && toFit_) {
        wanted.push_back(&*toFit_);
    }
    if (wanted.empty() && options_.crop != CropMode::None) {
        // narrowest_ is set here: at least one image was offered, and none fitted, so each went
        // through the branch of Offer that fills it.
        wanted.push_back(&*narrowest_);
    }
    if (wanted.empty()) {
        ReadResult refused =
            ReadFailure(name + ": " + what + " with images " + found + "; none is 16 x 16",
                        ReadAdvice::ScaleOneDownTakeWindowOrPickSize);
        refused.tooLarge = true;
        return refused;
    }
    std::optional<ReadResult> best;
    std::optional<ReadResult> firstRefusal;
    for (const ImageChoice* image : wanted) {
        std::string error;
        const std::optional<PointerRaster> raster = image->decode(error);
        if (options_.cost) {
            ++options_.cost->imagesDecoded;
        }
        ReadResult read = raster ? GlyphFromRaster(*raster, name, options_)
                                 : ReadFailure(name + ": " + what + ": " + error);
        if (!read.image) {
            if (!firstRefusal) {
                firstRefusal = std::move(read);
            }
            continue;
        }
        // The strict comparison keeps the earlier of two equally good images: with 5, 0 and 0
        // pixels approximated, the second is returned.
        if (!best || read.approximated < best->approximated) {
            best = std::move(read);
        }
    }
    // wanted is not empty, and each image in it leaves either a best or a first refusal, so one of
    // the two holds a value.
    return best ? *best : *firstRefusal;
}

}  // namespace glyph
