// Compares a screenshot of the DOS example with the frame our own driver composes.
//
//   dos_composite_check write-shape FILE
//   dos_composite_check compare SHAPE HOT_X HOT_Y X Y SCREENSHOT.ppm [EXPECTED.png]
//
// write-shape saves, in the editor's binary format, a pointer whose rows hold all
// four pens in bands, so that at one place it covers every pen over every colour.
// compare reads that file as the editor would, draws the example's background (the
// colour of column x is x mod 16), hands the words to the virtual driver with the
// given hot spot, moves it to (X, Y), and compares the composed frame pixel by pixel
// with the screenshot, whose colours are mapped to the nearest of the 16 palette
// entries. Exit status: 0 the same, 1 different, 2 the screenshot or the shape
// could not be read (so that a caller can tell a wrong frame from a broken run).
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formats/editor/editor_format_readers.h"
#include "formats/editor/pointer_formats.h"
#include "palette_screenshot.h"
#include "platform/graphics.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "platform/virtual_mouse_driver.h"

namespace glyph {
namespace {

constexpr int kExitDifferent = 1;
constexpr int kExitBroken = 2;
constexpr std::array<Pen, 4> kPenBands = {Pen::Unchanged, Pen::White, Pen::Black, Pen::Inverted};

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Rows 0-3 UNCHANGED, 4-7 WHITE, 8-11 BLACK, 12-15 INVERTED on the left half; the
// right half a band further on, so that no row and no column is one pen throughout.
PointerImage BandedShape() {
    PointerImage image = PointerImage::Blank();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            image.Set(x, y, kPenBands[static_cast<size_t>((y / 4 + x / 8) % 4)]);
        }
    }
    return image;
}

// The screenshot as palette indices; it must be the 640 x 480 of the example's mode.
std::optional<std::vector<uint8_t>> ReadPaletteIndices(const std::string& path,
                                                       std::string& error) {
    std::optional<PaletteScreenshot> shot = ReadPaletteScreenshot(path, error);
    if (!shot) {
        return std::nullopt;
    }
    if (shot->width != kScreenWidth || shot->height != kScreenHeight) {
        error = path + ": the window is " + std::to_string(shot->width) + " x " +
                std::to_string(shot->height) +
                ", not 640 x 480 (is the mode set, and scaler=none?)";
        return std::nullopt;
    }
    return std::move(shot->indices);
}

int WriteShape(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << BinaryFormat(BandedShape());
    if (!file.flush()) {
        std::cerr << path << ": cannot be written\n";
        return kExitBroken;
    }
    return 0;
}

int Compare(const std::vector<std::string>& args) {
    const std::string& shapePath = args[0];
    const int hotX = std::stoi(args[1]);
    const int hotY = std::stoi(args[2]);
    const int x = std::stoi(args[3]);
    const int y = std::stoi(args[4]);
    const std::optional<std::string> shapeBytes = ReadFile(shapePath);
    const ReadResult read = shapeBytes ? ReadBinaryPointer(*shapeBytes, shapePath)
                                       : ReadFailure(shapePath + ": cannot be read");
    if (!read.image) {
        std::cerr << read.error << "\n";
        return kExitBroken;
    }
    std::string error;
    const std::optional<std::vector<uint8_t>> shot = ReadPaletteIndices(args[5], error);
    if (!shot) {
        std::cerr << error << "\n";
        return kExitBroken;
    }

    Screen screen;
    for (int column = 0; column < kScreenWidth; ++column) {
        FillBox(screen, column, 0, column, kScreenHeight - 1, static_cast<uint8_t>(column % 16));
    }
    const PointerWords words = read.image->MaskRows();
    HeadlessBackend mouse;
    VirtualMouseDriver driver(mouse);
    driver.ResetAndReadStatus();
    driver.SetGraphicsPointerShape(static_cast<int16_t>(hotX), static_cast<int16_t>(hotY), words);
    driver.ShowPointer();
    driver.SetPointerPosition(static_cast<int16_t>(x), static_cast<int16_t>(y));
    std::vector<uint8_t> expected(screen.Pixels().begin(), screen.Pixels().end());
    driver.CompositeOnto(expected);

    // Every pixel is compared; those of the pointer's image are also counted by pen
    // and background colour, which shows what this place has proved.
    const int left = driver.CurrentPosition().x - hotX;
    const int top = driver.CurrentPosition().y - hotY;
    int underPointer = 0;
    std::array<std::array<bool, 16>, 4> pairs{};
    int different = 0;
    std::ostringstream firstDifferences;
    for (int py = 0; py < kScreenHeight; ++py) {
        for (int px = 0; px < kScreenWidth; ++px) {
            const auto at = static_cast<size_t>(py * kScreenWidth + px);
            const int column = px - left;
            const int row = py - top;
            if (column >= 0 && column < 16 && row >= 0 && row < 16) {
                ++underPointer;
                const Pen pen = read.image->At(column, row);
                for (size_t band = 0; band < kPenBands.size(); ++band) {
                    if (kPenBands[band] == pen) {
                        pairs[band][screen.Pixel(px, py)] = true;
                    }
                }
            }
            if ((*shot)[at] != expected[at] && ++different <= 10) {
                firstDifferences << "  (" << px << ", " << py << "): expected colour "
                                 << int{expected[at]} << ", DOSBox shows "
                                 << ((*shot)[at] == 0xFF ? std::string("no palette colour")
                                                         : std::to_string((*shot)[at]))
                                 << "\n";
            }
        }
    }
    int pairCount = 0;
    for (const auto& band : pairs) {
        for (bool seen : band) {
            pairCount += seen ? 1 : 0;
        }
    }
    std::cout << "at " << x << ", " << y << ": compared " << kScreenWidth * kScreenHeight
              << " pixels, " << underPointer << " of them under the pointer, covering " << pairCount
              << " of the 64 pen and colour pairs; " << different << " differ\n";
    if (different == 0) {
        return 0;
    }
    std::cout << firstDifferences.str();
    if (args.size() > 6 &&
        !WritePalettePng(args[6], expected, kScreenWidth, kScreenHeight, error)) {
        std::cerr << error << "\n";
    }
    return kExitDifferent;
}

}  // namespace
}  // namespace glyph

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "write-shape") {
        return glyph::WriteShape(args[1]);
    }
    if ((args.size() == 7 || args.size() == 8) && args[0] == "compare") {
        try {
            return glyph::Compare({args.begin() + 1, args.end()});
        } catch (const std::exception&) {
            std::cerr << "compare: hot spot and place must be whole numbers\n";
            return glyph::kExitBroken;
        }
    }
    std::cerr << "usage: dos_composite_check write-shape FILE\n"
                 "       dos_composite_check compare SHAPE HOT_X HOT_Y X Y SCREENSHOT.ppm "
                 "[EXPECTED.png]\n";
    return glyph::kExitBroken;
}
