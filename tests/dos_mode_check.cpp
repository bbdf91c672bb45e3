// Compares a screenshot of the video-mode test program with what our per-mode
// drawing gives for the same pointer, hot spot and place.
//
//   dos_mode_check MODE STRIPES SHAPE HOT_X HOT_Y X Y SCREENSHOT.ppm [EXPECTED.ppm]
//
// MODE is the BIOS mode number in hexadecimal as the program's name carries it (13h,
// 0Dh, 04h, 06h); STRIPES the colours the program's stripes cycle through (the colour
// of column x is x mod STRIPES). The expected screen is those stripes with the
// pointer drawn by DrawPointerInMode at driver position (X, Y). The mode's colours
// are learnt from the screenshot itself, from the stripes away from the pointer, so
// that a 256-colour palette needs no table here; each of them must be one colour
// throughout, the pointer's pixels must show the colour of the value we expect, and
// the colours 0-15 must be those the editor shows the values in. DOSBox shows a mode
// at its own size or doubled on either axis, so the screenshot may be any whole
// multiple of the mode's size; every pixel of it is compared. Exit status: 0 the
// same, 1 different, 2 a broken run (a file that cannot be read, a window of another
// size).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formats/editor/editor_format_readers.h"
#include "palette_screenshot.h"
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

std::string Hex(uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    return text;
}

// The expected screen in the colours learnt, as a PPM; values never seen are magenta.
void WriteExpected(const std::string& path, const ModeScreen& expected,
                   const std::map<int, uint32_t>& colours) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << expected.width << " " << expected.height << "\n255\n";
    for (uint8_t value : expected.pixels) {
        const auto found = colours.find(value);
        const uint32_t rgb = found == colours.end() ? 0xFF00FF : found->second;
        out.put(static_cast<char>(rgb >> 16))
            .put(static_cast<char>(rgb >> 8))
            .put(static_cast<char>(rgb));
    }
}

int Compare(const std::vector<std::string>& args) {
    const std::optional<VideoMode> mode = ModeNamed(args[0]);
    if (!mode) {
        std::cerr << args[0] << ": no mode of the table (13h, 0Dh, 04h, 06h, 12h)\n";
        return kExitBroken;
    }
    const int stripes = std::stoi(args[1]);
    if (stripes < 2 || stripes > InfoOf(*mode).colourCount) {
        std::cerr << args[1] << ": the mode has " << InfoOf(*mode).colourCount << " colours\n";
        return kExitBroken;
    }
    std::ifstream file(args[2], std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const ReadResult read =
        file ? ReadBinaryPointer(bytes.str(), args[2]) : ReadFailure(args[2] + ": cannot be read");
    if (!read.image) {
        std::cerr << read.error << "\n";
        return kExitBroken;
    }
    PointerImage pointer = *read.image;
    pointer.hotSpot = {static_cast<int16_t>(std::stoi(args[3])),
                       static_cast<int16_t>(std::stoi(args[4]))};
    const int x = std::stoi(args[5]);
    const int y = std::stoi(args[6]);
    std::string error;
    const std::optional<PaletteScreenshot> shot = ReadPaletteScreenshot(args[7], error);
    if (!shot) {
        std::cerr << error << "\n";
        return kExitBroken;
    }

    ModeScreen background(*mode);
    for (int py = 0; py < background.height; ++py) {
        for (int px = 0; px < background.width; ++px) {
            background.At(px, py) = static_cast<uint8_t>(px % stripes);
        }
    }
    ModeScreen expected = background;
    DrawPointerInMode(expected, pointer, x, y);
    if (shot->width % expected.width != 0 || shot->height % expected.height != 0) {
        std::cerr << args[7] << ": the window is " << shot->width << " x " << shot->height
                  << ", no whole multiple of " << expected.width << " x " << expected.height
                  << " (is the mode set, and scaler=none?)\n";
        return kExitBroken;
    }
    const int scaleX = shot->width / expected.width;
    const int scaleY = shot->height / expected.height;
    const auto shown = [&](int px, int py, int sx, int sy) {
        return shot->rgb[static_cast<size_t>((py * scaleY + sy) * shot->width + px * scaleX + sx)];
    };
    const int left = x / InfoOf(*mode).unitsPerPixel - pointer.hotSpot.x;
    const int top = y - pointer.hotSpot.y;
    const auto underImage = [&](int px, int py) {
        return px - left >= 0 && px - left < 16 && py - top >= 0 && py - top < 16;
    };

    int different = 0;
    std::ostringstream firstDifferences;
    const auto differs = [&](const std::string& what) {
        if (++different <= 10) {
            firstDifferences << "  " << what << "\n";
        }
    };

    // The colours, from every pixel away from the pointer.
    std::map<int, uint32_t> colours;
    for (int py = 0; py < expected.height; ++py) {
        for (int px = 0; px < expected.width; ++px) {
            if (underImage(px, py)) {
                continue;
            }
            const int value = background.At(px, py);
            for (int sy = 0; sy < scaleY; ++sy) {
                for (int sx = 0; sx < scaleX; ++sx) {
                    const uint32_t rgb = shown(px, py, sx, sy);
                    const auto [known, added] = colours.emplace(value, rgb);
                    if (!added && known->second != rgb) {
                        differs("mode pixel (" + std::to_string(px) + ", " + std::to_string(py) +
                                ") of the stripes: colour " + std::to_string(value) + " is " +
                                Hex(known->second) + " elsewhere, " + Hex(rgb) + " here");
                    }
                }
            }
        }
    }
    for (int value = 0; value < std::min(16, stripes); ++value) {
        const auto found = colours.find(value);
        const uint8_t editor = DisplayColour(*mode, static_cast<uint8_t>(value));
        if (found != colours.end() && NearestPaletteIndex(found->second) != editor) {
            differs("colour " + std::to_string(value) + ": DOSBox shows " + Hex(found->second) +
                    ", the editor colour " + std::to_string(editor));
        }
    }

    // The pointer's pixels, counted by pen and background colour too, which shows what
    // this place has proved.
    std::set<std::pair<int, int>> pairs;
    int underPointer = 0;
    for (int py = 0; py < expected.height; ++py) {
        for (int px = 0; px < expected.width; ++px) {
            if (!underImage(px, py)) {
                continue;
            }
            ++underPointer;
            pairs.emplace(static_cast<int>(read.image->At(px - left, py - top)),
                          background.At(px, py));
            const int want = expected.At(px, py);
            const auto found = colours.find(want);
            for (int sy = 0; sy < scaleY; ++sy) {
                for (int sx = 0; sx < scaleX; ++sx) {
                    const uint32_t rgb = shown(px, py, sx, sy);
                    if (found == colours.end()) {
                        differs("mode pixel (" + std::to_string(px) + ", " + std::to_string(py) +
                                "): expected colour " + std::to_string(want) +
                                ", which no stripe shows; DOSBox shows " + Hex(rgb));
                    } else if (rgb != found->second) {
                        differs("mode pixel (" + std::to_string(px) + ", " + std::to_string(py) +
                                "): expected colour " + std::to_string(want) + " (" +
                                Hex(found->second) + "), DOSBox shows " + Hex(rgb));
                    }
                }
            }
        }
    }
    std::cout << "mode " << args[0] << " at " << x << ", " << y << ": compared "
              << expected.width * expected.height << " mode pixels (" << shot->width << " x "
              << shot->height << " in the window), " << underPointer
              << " of them under the pointer, covering " << pairs.size() << " of the "
              << 4 * std::min(16, stripes) << " pen and colour pairs 16 columns can hold; "
              << different << " differ\n";
    if (different == 0) {
        return 0;
    }
    std::cout << firstDifferences.str();
    if (args.size() > 8) {
        WriteExpected(args[8], expected, colours);
    }
    return kExitDifferent;
}

}  // namespace
}  // namespace glyph

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 8 || args.size() == 9) {
        try {
            return glyph::Compare(args);
        } catch (const std::exception&) {
            std::cerr << "dos_mode_check: stripes, hot spot and place must be whole numbers\n";
            return glyph::kExitBroken;
        }
    }
    std::cerr << "usage: dos_mode_check MODE STRIPES SHAPE HOT_X HOT_Y X Y SCREENSHOT.ppm "
                 "[EXPECTED.ppm]\n";
    return glyph::kExitBroken;
}
