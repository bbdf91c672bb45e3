// Any bytes through the format detection and every reader of the format registry, each
// with a few sets of import options: whatever a reader accepts is a whole pointer (32
// rows of 16 '0'/'1', hot spot 0-15), and every format written and read reads back the
// same, with its hot spot where its row says it holds one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/writer_table.h"
#include "formats/x11/x_cursor_writers.h"

namespace {

using glyph::FileFormat;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A read pointer's hot spot is one of its pixels, whatever the file said.
void CheckWhole(const glyph::PointerImage& image) {
    Check(image.hotSpot.x >= 0 && image.hotSpot.x <= 15 && image.hotSpot.y >= 0 &&
          image.hotSpot.y <= 15);
}

// Writes the image in every format, tells each file's format from its bytes and reads
// it back: the pixels the format can hold, and the hot spot where it has one, survive.
void CheckRoundTrips(const glyph::PointerImage& image) {
    for (const glyph::FormatRow& row : glyph::Formats()) {
        // An animated cursor is written only from frames.
        if (!row.read || !row.write || row.format == FileFormat::AnimatedCursor) {
            continue;
        }
        const FileFormat format = row.format;
        const glyph::InvertPolicy policy =
            format == FileFormat::Png ? glyph::InvertPolicy::Keep : glyph::InvertPolicy::Black;
        const glyph::PointerImage target =
            glyph::LacksInverted(format) ? glyph::WithoutInverted(image, policy)->image : image;
        std::string error;
        const std::string output = "f";
        const auto files = glyph::WriteAs(format, {target, output, output, 1}, error);
        Check(files.has_value() && !files->empty());
        glyph::ImportOptions options;
        if (files->size() == 2) {
            options.maskBytes = (*files)[1].bytes;
        }
        const std::string& bytes = (*files)[0].bytes;
        Check(glyph::FormatOfContent(bytes) == format);
        const glyph::ReadResult read = glyph::ReadAs(format, bytes, "f", options);
        Check(read.image.has_value() && read.approximated == 0);
        glyph::PointerImage pixels = *read.image;
        pixels.hotSpot = target.hotSpot;
        Check(pixels == target);
        if (row.can.holdsHotSpot) {
            Check(read.image->hotSpot == target.hotSpot);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<FileFormat> detected = glyph::FormatOfContent(bytes);
    glyph::ImportOptions plain;
    glyph::ImportOptions automatic;
    automatic.crop = glyph::CropMode::Auto;
    automatic.maskBytes = bytes;  // an X bitmap that is its own mask
    glyph::ImportOptions window;
    window.crop = glyph::CropMode::At;
    window.cropX = 8;
    window.cropY = 8;
    window.size = 32;
    window.strict = true;
    bool roundTripped = false;
    for (const glyph::FormatRow& row : glyph::Formats()) {
        if (!row.read) {
            continue;
        }
        const FileFormat format = row.format;
        for (const glyph::ImportOptions* options : {&plain, &automatic, &window}) {
            const glyph::ReadResult read = glyph::ReadAs(format, bytes, "f", *options);
            if (!read.image) {
                Check(!read.error.empty());
                continue;
            }
            CheckWhole(*read.image);
            Check(read.approximated >= 0 && read.approximated <= 256);
            Check(!options->strict || read.approximated == 0);
            // One round trip an input keeps the run fast; the detected format's first.
            if (!roundTripped && (format == detected || !detected)) {
                CheckRoundTrips(*read.image);
                roundTripped = true;
            }
        }
    }
    return 0;
}
