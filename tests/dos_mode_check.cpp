// Compares a screenshot of the video-mode test program with what our per-mode
// drawing gives for the same pointer, hot spot and place.
//
//   dos_mode_check MODE SHAPE HOT_X HOT_Y X Y SCREENSHOT.ppm [EXPECTED.png]
//
// MODE is the BIOS mode number in hexadecimal as the program's name carries it (13h,
// 0Dh, 04h, 06h). The expected screen is the program's background (the colour of
// column x is x mod the stripe colours) with the pointer drawn by DrawPointerInMode
// at driver position (X, Y). DOSBox shows a mode at its own size or doubled on either
// axis, so the screenshot may be any whole multiple of the mode's size; every pixel
// of it is compared. Exit status: 0 the same, 1 different, 2 a broken run (a file
// that cannot be read, a window of another size).
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/import/editor_format_readers.h"
#include "model/row_encoding.h"
#include "palette_screenshot.h"
#include "platform/png_writer.h"
#include "platform/video_mode_pointer.h"

namespace glyph {
namespace {

constexpr int kExitDifferent = 1;
constexpr int kExitBroken = 2;
constexpr VideoMode kModes[] = {VideoMode::Vga640x480x16, VideoMode::Vga320x200x256,
                                VideoMode::Ega320x200x16, VideoMode::Cga320x200x4,
                                VideoMode::Cga640x200x2};

std::optional<VideoMode> ModeNamed(const std::string& text) {
    for (VideoMode mode : kModes) {
        std::ostringstream name;
        name << std::hex << std::uppercase;
        name.width(2);
        name.fill('0');
        name << InfoOf(mode).number;
        std::string upper = text;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (upper == name.str() + "H") {
            return mode;
        }
    }
    return std::nullopt;
}

int StripeColours(VideoMode mode) {
    return std::min(16, InfoOf(mode).colourCount);
}

int Compare(const std::vector<std::string>& args) {
    const std::optional<VideoMode> mode = ModeNamed(args[0]);
    if (!mode) {
        std::cerr << args[0] << ": no mode of the table (13h, 0Dh, 04h, 06h, 12h)\n";
        return kExitBroken;
    }
    std::ifstream file(args[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const ReadResult read =
        file ? ReadBinaryPointer(bytes.str(), args[1]) : ReadFailure(args[1] + ": cannot be read");
    if (!read.glyph) {
        std::cerr << read.error << "\n";
        return kExitBroken;
    }
    PointerImage pointer;
    pointer.hotSpotX = std::stoi(args[2]);
    pointer.hotSpotY = std::stoi(args[3]);
    for (int row = 1; row <= 32; ++row) {
        std::string text = read.glyph->maskRows.Row(row);
        pointer.words[static_cast<size_t>(row - 1)] = RowWord(EncodeRow(text));
    }
    const int x = std::stoi(args[4]);
    const int y = std::stoi(args[5]);
    std::string error;
    const std::optional<PaletteScreenshot> shot = ReadPaletteScreenshot(args[6], error);
    if (!shot) {
        std::cerr << error << "\n";
        return kExitBroken;
    }

    ModeScreen background(*mode);
    for (int py = 0; py < background.height; ++py) {
        for (int px = 0; px < background.width; ++px) {
            background.At(px, py) = static_cast<uint8_t>(px % StripeColours(*mode));
        }
    }
    ModeScreen expected = background;
    DrawPointerInMode(expected, pointer, x, y);
    if (shot->width % expected.width != 0 || shot->height % expected.height != 0) {
        std::cerr << args[6] << ": the window is " << shot->width << " x " << shot->height
                  << ", no whole multiple of " << expected.width << " x " << expected.height
                  << " (is the mode set, and scaler=none?)\n";
        return kExitBroken;
    }
    const int scaleX = shot->width / expected.width;
    const int scaleY = shot->height / expected.height;

    // The pointer's own pixels are counted by pen and background colour too, which
    // shows what this place has proved.
    const int left = x / InfoOf(*mode).unitsPerPixel - pointer.hotSpotX;
    const int top = y - pointer.hotSpotY;
    std::set<std::pair<int, int>> pairs;
    int underPointer = 0;
    int different = 0;
    std::ostringstream firstDifferences;
    for (int py = 0; py < expected.height; ++py) {
        for (int px = 0; px < expected.width; ++px) {
            const int column = px - left;
            const int row = py - top;
            if (column >= 0 && column < 16 && row >= 0 && row < 16) {
                ++underPointer;
                pairs.emplace(static_cast<int>(read.glyph->PenAt(column, row)),
                              background.At(px, py));
            }
            const uint8_t want = DisplayColour(*mode, expected.At(px, py));
            for (int sy = 0; sy < scaleY; ++sy) {
                for (int sx = 0; sx < scaleX; ++sx) {
                    const auto at =
                        static_cast<size_t>((py * scaleY + sy) * shot->width + px * scaleX + sx);
                    const uint8_t seen = shot->indices[at];
                    if (seen != want && ++different <= 10) {
                        firstDifferences
                            << "  mode pixel (" << px << ", " << py << "): expected colour "
                            << int{want} << ", DOSBox shows "
                            << (seen == kNoPaletteColour ? std::string("no palette colour")
                                                         : std::to_string(seen))
                            << "\n";
                    }
                }
            }
        }
    }
    std::cout << "mode " << args[0] << " at " << x << ", " << y << ": compared "
              << expected.width * expected.height << " mode pixels (" << shot->width << " x "
              << shot->height << " in the window), " << underPointer
              << " of them under the pointer, covering " << pairs.size() << " of the "
              << 4 * StripeColours(*mode) << " pen and colour pairs; " << different << " differ\n";
    if (different == 0) {
        return 0;
    }
    std::cout << firstDifferences.str();
    if (args.size() > 7) {
        std::vector<uint8_t> shown(expected.pixels.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i] = DisplayColour(*mode, expected.pixels[i]);
        }
        if (!WritePalettePng(args[7], shown, expected.width, expected.height, error)) {
            std::cerr << error << "\n";
        }
    }
    return kExitDifferent;
}

}  // namespace
}  // namespace glyph

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 7 || args.size() == 8) {
        try {
            return glyph::Compare(args);
        } catch (const std::exception&) {
            std::cerr << "dos_mode_check: hot spot and place must be whole numbers\n";
            return glyph::kExitBroken;
        }
    }
    std::cerr << "usage: dos_mode_check MODE SHAPE HOT_X HOT_Y X Y SCREENSHOT.ppm [EXPECTED.png]\n";
    return glyph::kExitBroken;
}
