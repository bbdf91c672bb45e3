// A fresh headless machine and editor session per test, with screen-reading helpers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_session.h"
#include "editor/grid_geometry.h"
#include "editor/pen_swatches.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace glyph::testing {

const Font& SystemFont();

struct Harness {
    explicit Harness(MachineOptions options = {});

    // Runs the whole program from start-up to its end; returns the exit status.
    int Run();
    // Runs start-up by hand, so that a test can step the passes and look in between.
    void StartEditor();
    void RunPasses(int passes);
    uint8_t Pixel(int x, int y) const { return machine.screen.Pixel(x, y); }
    // Every pixel of the screen, row by row.
    std::vector<uint8_t> ScreenPixels() const;
    // Characters of text row `row` from `column`, as printed.
    std::string Text(int row, int column, int length) const;
    // The colour that text printed in cell (row, column) was drawn in, found from the
    // glyph's first lit pixel; -1 for a cell with no lit pixel.
    int TextColourAt(int row, int column) const;
    int CountDriverCalls(int function) const;
    // The current pen as the palette index the grid paints it in.
    int PenColour() const { return GridColour(session.pen); }

    HeadlessBackend backend;
    Machine machine;
    EditorSession session;
};

// A fresh empty directory, removed with the object. When none can be made the test
// stops there (an exception gtest reports), rather than going on without one.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A test whose editor lists and saves in a fresh directory of its own, with the
// pointer parked off the grid so that no pass paints.
struct DirectoryHarness : ::testing::Test {
    DirectoryHarness();
    TemporaryDirectory dir;
    Harness h;
};

// The names in a directory, sorted.
std::vector<std::string> Names(const std::filesystem::path& directory);
// The built-in default arrow, hot spot 1, 1.
PointerImage DefaultImage();
// An image from its 32 mask rows as the binary format writes them ('0'/'1' each).
PointerImage ImageOfRows(std::span<const std::string_view> rows, HotSpot hotSpot = {});
// The image with another hot spot.
PointerImage WithHotSpot(PointerImage image, HotSpot hotSpot);
// Four images that use all four pens in different places: the default arrow, a blank
// one, diagonal stripes of the four pens, and crossing diagonals with the hot spot at
// 7, 3.
std::vector<PointerImage> FourPenShapes();
// Every pixel the one pen, hot spot 1, 1.
PointerImage SolidImage(Pen pen);
// Mask row i (1-32) as the binary format writes it.
std::string RowText(const PointerImage& image, int i);
// The character at column (1-16) of that row: '1' for a set bit.
char MaskCharacter(const PointerImage& image, int row, int column);

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& contents);

// Where a grid cell's interior is, cells numbered from 1, as the editor fills it.
inline int CellInteriorX(int column) {
    return GridGeometry::InteriorX(column);
}
inline int CellInteriorY(int row) {
    return GridGeometry::InteriorY(row);
}

}  // namespace glyph::testing
