// A fresh headless machine and editor session per test, with screen-reading helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/grid_geometry.h"
#include "editor/pen_swatches.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "test_files.h"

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

// A test whose editor lists and saves in a fresh directory of its own, with the
// pointer parked off the grid so that no pass paints.
struct DirectoryHarness : ::testing::Test {
    DirectoryHarness();
    TemporaryDirectory dir;
    Harness h;
};

// Where a grid cell's interior is, cells numbered from 1, as the editor fills it.
inline int CellInteriorX(int column) {
    return GridGeometry::InteriorX(column);
}
inline int CellInteriorY(int row) {
    return GridGeometry::InteriorY(row);
}

}  // namespace glyph::testing
