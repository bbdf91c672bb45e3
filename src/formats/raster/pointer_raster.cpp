// Scales only when asked: a picture larger than 16 x 16 is refused unless the user names
// a window or asks for it to be scaled, and every pixel that is not exactly a pen is
// counted, so a read says honestly whether it kept the picture.
#include "formats/raster/pointer_raster.h"

#include "formats/raster/image_chooser.h"

#include <algorithm>
#include <climits>

#include "formats/raster/raster_fit.h"

namespace glyph {

namespace {

std::string Plural(int count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// A pixel thresholded to Unchanged still counts as visible, since the file had something faint
// there: an RGBA pixel of alpha 100 widens the automatic window, and is reported when a window
// drops it.
bool Visible(const RasterPixel& pixel) {
    return !(pixel.exact && pixel.pen == Pen::Unchanged);
}

// The top left corner of a 16 x 16 window in the picture's coordinates; subtracting it turns a
// picture position into a pointer position. The default takes the picture from its origin.
struct Window {
    int x = 0;
    int y = 0;
};

// The window that holds every visible pixel and the hot spot, or nothing, with the
// reason in error (a window at a named place can still be taken).
std::optional<Window> AutomaticWindow(const PointerRaster& raster, std::string& error) {
    // The bounds start crossed, so the first position included sets all four. With nothing
    // included, right stays at -1 and the window at the origin is returned.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = -1;
    int bottom = -1;
    auto include = [&](int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    };
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (Visible(raster.At(x, y))) {
                include(x, y);
            }
        }
    }
    if (raster.hotSpot) {
        include(raster.hotSpot->first, raster.hotSpot->second);
    }
    if (right < 0) {
        return Window{};
    }
    // The bounds are inclusive, so a difference of 15 is a span of 16 pixels. Columns 5 to 20 pass
    // and give a window at x = 5; columns 5 to 21 span 17 and are refused.
    if (right - left >= 16 || bottom - top >= 16) {
        error = "its visible pixels" + std::string(raster.hotSpot ? " and hot spot" : "") +
                " span " + SizeText(right - left + 1, bottom - top + 1) +
                ", more than 16 x 16 pixels, so no window holds them all";
        return std::nullopt;
    }
    // Every window from (right - 15, bottom - 15) to (left, top) holds them all; the one
    // nearest the picture's origin moves the pixels and the hot spot least, and is the
    // origin itself when the drawing sits in the top-left 16 x 16.
    return Window{std::max(0, right - 15), std::max(0, bottom - 15)};
}

}  // namespace

// Expects components from 0 to 255. An alpha of zero is tested first, so the colour stored under a
// fully transparent pixel has no effect and costs no exactness.
RasterPixel PixelOfRgba(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    if (alpha == 0) {
        return {Pen::Unchanged, true};
    }
    if (alpha == 255 && red == green && green == blue && (red == 0 || red == 255)) {
        return {red == 0 ? Pen::Black : Pen::White, true};
    }
    // Past half alpha the pixel is judged by its colour as if it were opaque: alpha 127 leaves the
    // screen unchanged, while alpha 128 goes on to the luminance test.
    if (alpha < 128) {
        return {Pen::Unchanged, false};
    }
    // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 299 * 255 /
    // 1000 = 76 and becomes black; pure green gives 149 and becomes white.
    const unsigned luminance = (299 * red + 587 * green + 114 * blue) / 1000;
    return {luminance < 128 ? Pen::Black : Pen::White, false};
}

RasterPixel PixelOfMasks(bool andBit, unsigned red, unsigned green, unsigned blue) {
    const bool black = red == 0 && green == 0 && blue == 0;
    const bool white = red == 255 && green == 255 && blue == 255;
    const unsigned luminance = (299 * red + 587 * green + 114 * blue) / 1000;
    if (andBit) {
        // The screen shows through, XORed with the colour: black leaves it, white inverts.
        if (black || white) {
            return {black ? Pen::Unchanged : Pen::Inverted, true};
        }
        // A coloured XOR changes the screen in a way no pen can, so the nearer of leaving and
        // inverting is taken. Yellow (255, 255, 0) has luminance 225 and becomes an inexact
        // Inverted.
        return {luminance < 128 ? Pen::Unchanged : Pen::Inverted, false};
    }
    if (black || white) {
        return {black ? Pen::Black : Pen::White, true};
    }
    return {luminance < 128 ? Pen::Black : Pen::White, false};
}

// The steps depend on their order: the picture is scaled first if asked, then the window is
// settled, then the pixels are copied and counted, and only then are strictness and the hot spot
// judged, since both need the window. Each refusal returns a result of its own, so image is set
// only at the very end.
ReadResult GlyphFromRaster(const PointerRaster& raster, const std::string& name,
                           const ImportOptions& options) {
    const std::string what = name + ": " + raster.description + " of " +
                             SizeText(raster.width, raster.height) + " pixels";
    // A hot spot outside the picture matters only if it will be used; one given in the options
    // replaces it, so the check is skipped.
    if (raster.hotSpot && !options.hotSpot &&
        (raster.hotSpot->first < 0 || raster.hotSpot->first >= raster.width ||
         raster.hotSpot->second < 0 || raster.hotSpot->second >= raster.height)) {
        return ReadFailure(what + ": its hot spot " + std::to_string(raster.hotSpot->first) + "," +
                               std::to_string(raster.hotSpot->second) + " lies outside the picture",
                           ReadAdvice::GiveHotSpot);
    }
    if (options.fit && (raster.width > 16 || raster.height > 16)) {
        // The copy has fit turned off and FitToPointer returns at most 16 x 16, so the call below
        // goes one level deep and no further. The other options carry over and apply to the scaled
        // picture: strict, for one, counts the approximations after scaling, not before.
        ImportOptions fitted = options;
        fitted.fit = false;
        ReadResult result = GlyphFromRaster(FitToPointer(raster), name, fitted);
        if (result.image) {
            // Put in front, so the user reads that the picture was scaled before the warnings that
            // speak of the scaled picture.
            result.warnings.insert(result.warnings.begin(),
                                   {name + ": scaled the " + SizeText(raster.width, raster.height) +
                                        " picture down to 16 x 16",
                                    ReadAdvice::ScaledDownAsAsked});
        }
        return result;
    }
    // A smaller picture is taken whole by a window, which is how an Xcursor file whose
    // only image is 16 x 15 comes in; a 16 x 16 one gives a window nothing to do.
    if (options.crop != CropMode::None && raster.width == 16 && raster.height == 16) {
        return ReadFailure(what + ", the size of a pointer", ReadAdvice::NoWindowToTake);
    }
    Window window;
    ReadResult result;
    switch (options.crop) {
        case CropMode::None:
            // Without a window, only pictures of at most 16 x 16 get past this point, so the copy
            // below drops nothing.
            if (raster.width > 16 || raster.height > 16) {
                ReadResult refused =
                    ReadFailure(what + "; a pointer is 16 x 16", ReadAdvice::ScaleDownOrTakeWindow);
                refused.tooLarge = true;
                return refused;
            }
            break;
        case CropMode::At:
            // The window must lie wholly inside the picture where the picture is large enough: a
            // width of 32 allows x from 0 to 16. On a side of 16 or less the limit comes to 0, the
            // one place allowed.
            if (options.cropX < 0 || options.cropY < 0 ||
                options.cropX > std::max(0, raster.width - 16) ||
                options.cropY > std::max(0, raster.height - 16)) {
                return ReadFailure(what + ": the window at " + std::to_string(options.cropX) + "," +
                                   std::to_string(options.cropY) + " reaches outside the picture");
            }
            window = {options.cropX, options.cropY};
            break;
        case CropMode::Auto: {
            std::string error;
            const std::optional<Window> found = AutomaticWindow(raster, error);
            if (!found) {
                return ReadFailure(what + ": " + error, ReadAdvice::TakeWindowAtAPlace);
            }
            window = *found;
            break;
        }
    }

    PointerImage image = PointerImage::Blank();
    int dropped = 0;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const RasterPixel& pixel = raster.At(x, y);
            const int gx = x - window.x;
            const int gy = y - window.y;
            // Pixels outside the window add to dropped and not to approximated, so an inexact
            // pixel that was cut away neither fails a strict read nor appears in the count of
            // approximations.
            if (gx < 0 || gx >= 16 || gy < 0 || gy >= 16) {
                dropped += Visible(pixel) ? 1 : 0;
                continue;
            }
            image.Set(gx, gy, pixel.pen);
            result.approximated += pixel.exact ? 0 : 1;
        }
    }
    // Tested after the whole picture has been walked, so the refusal names the full count rather
    // than stopping at the first inexact pixel.
    if (options.strict && result.approximated > 0) {
        return ReadFailure(what + ": " + Plural(result.approximated, "pixel") +
                               (result.approximated == 1 ? " is" : " are") +
                               " not exactly one of the four pens",
                           ReadAdvice::RefusedAsAskedForExactPens);
    }
    // The user's hot spot is in the pointer's coordinates and is taken as given, without the
    // window's offset.
    if (options.hotSpot) {
        image.hotSpot = *options.hotSpot;
    } else if (raster.hotSpot) {
        // The file's hot spot is in the picture's coordinates and moves with the window: 20,9
        // under a window at 8,0 becomes 12,9. The range check comes before the narrowing to
        // int16_t.
        const int x = raster.hotSpot->first - window.x;
        const int y = raster.hotSpot->second - window.y;
        if (x < 0 || x > kHotSpotLimit || y < 0 || y > kHotSpotLimit) {
            return ReadFailure(what + ": its hot spot " + std::to_string(raster.hotSpot->first) +
                                   "," + std::to_string(raster.hotSpot->second) +
                                   " lies outside the window at " + std::to_string(window.x) + "," +
                                   std::to_string(window.y),
                               ReadAdvice::GiveHotSpot);
        }
        image.hotSpot = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
    if (options.crop != CropMode::None) {
        result.warnings.push_back(
            {name + ": took the 16 x 16 window at " + std::to_string(window.x) + "," +
             std::to_string(window.y) + " of the " + SizeText(raster.width, raster.height) +
             " picture" +
             (dropped > 0 ? "; " + Plural(dropped, "visible pixel") + " outside it dropped" : "")});
    }
    if (raster.width < 16 || raster.height < 16) {
        result.warnings.push_back({name + ": the " + SizeText(raster.width, raster.height) +
                                   " picture fills the top left of the pointer; the rest is "
                                   "UNCHANGED"});
    }
    if (result.approximated > 0) {
        result.warnings.push_back({name + ": " + Plural(result.approximated, "pixel") +
                                       " approximated (not exactly transparent, black, white or "
                                       "inverted)",
                                   ReadAdvice::ExactPensWouldRefuse});
    }
    result.image = image;
    return result;
}

// The form for readers that already hold a list of images. The chooser gets them in the list's
// order, which settles ties, and a copied choice carries its decode function rather than decoded
// pixels.
ReadResult ReadChosenImage(const std::vector<ImageChoice>& images, const std::string& what,
                           const std::string& name, const ImportOptions& options) {
    ImageChooser chooser(options);
    for (const ImageChoice& image : images) {
        chooser.Offer(image);
    }
    return chooser.Choose(what, name);
}

}  // namespace glyph
