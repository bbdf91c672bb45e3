// The full repaint, step by step in the order the screen is built. Texts without a
// colour of their own take whatever text colour an earlier screen left current.
#include "editor/editor_screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editor/command_table.h"
#include "editor/frames.h"
#include "editor/pen_swatches.h"
#include "editor/video_mode_view.h"
#include "glyph_version.h"

namespace glyph {

// Paints the editor screen, whole or in the parts that change alone. The full repaint clears the
// screen and builds it up from the session's image and pen, while the grid-only repaint blacks out
// just the grid's corner; both go through the same grid drawing, so cells and marks come out
// alike. These two hide the mouse pointer before they draw and show it again at the end. The
// smaller drawing functions do not touch the pointer, so code that calls them directly has to see
// to it.
void DrawTestArea(Display& display) {
    // The divider has to stand before the fills: they stop at colour 15, and without it the left
    // fill would run into the right half.
    display.DrawLine(555, 30, 555, 270, 15);
    int colour = 0;
    for (int y = 30; y <= 240; y += 30) {
        // Each row pairs a colour with the one 8 above it: the box at y = 90 is the third, so it
        // gets 2 on the left and 10 on the right.
        display.DrawBox(480, y, 630, y + 30, 15);
        display.FloodFill(490, y + 5, colour, 15);
        display.FloodFill(560, y + 5, colour + 8, 15);
        ++colour;
    }
}

namespace {

void PrintAt(Display& display, int row, int column, std::string_view text) {
    display.Locate(row, column);
    display.PrintText(text, true);
}

// Columns 53-80 of rows 22-26, inside the credits panel. The year line's eight
// leading blanks leave room for the copyright mark drawn at columns 59-60 of row 23.
constexpr int kCreditsColumn = 53;
constexpr std::array<std::string_view, 4> kCreditsAfterTitle = {
    "        2026",
    "the Glyphmonger authors",
    "MIT License: free to use,",
    "copy, modify and share.",
};

}  // namespace

void DrawGrid(EditorSession& session) {
    Display& display = session.display;
    const PointerImage& image = session.shape.image;
    using Grid = GridGeometry;
    for (int c = 1; c <= Grid::kCells; ++c) {
        for (int r = 1; r <= Grid::kCells; ++r) {
            const int x = Grid::CellLeft(c);
            const int y = Grid::CellTop(r);
            // The frame is drawn first because it is what bounds the flood fill. It is 19 pixels
            // wide and high, which leaves 17 x 17 inside for the pen's colour.
            display.DrawBox(x, y, x + 18, y + 18, Grid::kFrameColour);
            const GridCell cell{c, r};
            display.FloodFill(Grid::InteriorX(c), Grid::InteriorY(r),
                              GridColour(image.At(cell.PixelX(), cell.PixelY())),
                              Grid::kFrameColour);
            // Marks go on after the cell is filled, so that the fill neither covers them nor has
            // to find its way round them.
            DrawOnionMark(session, cell);
        }
    }
    DrawPreviewPixels(session);
    // The standard hot spot goes unmarked, so that the screen is exactly the editor's
    // own until the user moves the hot spot.
    if (session.shape.image.hotSpot != HotSpot{}) {
        DrawHotSpotMark(display, session.shape.image.hotSpot);
    }
}

void DrawPreviewPixels(EditorSession& session) {
    const PointerImage& image = session.shape.image;
    for (int c = 1; c <= GridGeometry::kCells; ++c) {
        for (int r = 1; r <= GridGeometry::kCells; ++r) {
            const GridCell cell{c, r};
            // The preview takes its colour from the swatch's previewColour, not from GridColour,
            // so a change to one does not carry over to the other.
            session.display.SetPixel(
                GridGeometry::PreviewX(c), GridGeometry::PreviewY(r),
                SwatchOf(image.At(cell.PixelX(), cell.PixelY())).previewColour);
        }
    }
}

void RedrawGrid(EditorSession& session) {
    session.mouse.MouseHide();
    // The black box removes an old hot-spot cross, which is in the frame colour: a flood fill
    // would go round it and leave it standing.
    session.display.FillBox(0, 0, 318, 318, 0);
    DrawGrid(session);
    // DrawGrid has just put the preview back in its ordinary colours, so another video mode's view
    // has to be drawn again after it.
    if (session.videoMode != VideoMode::Vga640x480x16) {
        DrawVideoModeView(session);
    }
    session.mouse.MouseShow();
}

void DrawHotSpotMark(Display& display, HotSpot hotSpot) {
    const GridCell cell = GridCell::OfPixel(hotSpot.x, hotSpot.y);
    const int middleX = GridGeometry::MiddleX(cell.column);
    const int middleY = GridGeometry::MiddleY(cell.row);
    constexpr int kColour = GridGeometry::kFrameColour;
    // Each arm reaches 3 pixels either way: with the middle at 10 it runs from 7 to 13. The two
    // 7-pixel lines share one pixel, which makes 13 in all.
    display.DrawLine(middleX - 3, middleY, middleX + 3, middleY, kColour);
    display.DrawLine(middleX, middleY - 3, middleX, middleY + 3, kColour);
}

void DrawSwatch(Display& display, int x, int y, int colour) {
    // Fill and frame have the same corners, so the frame must come second; it takes the outer ring
    // and leaves 19 x 19 pixels in colour.
    display.FillBox(x, y, x + 20, y + 20, colour);
    display.DrawBox(x, y, x + 20, y + 20, GridGeometry::kFrameColour);
}

void DrawPenIndicator(Display& display, int colour) {
    display.FillBox(375, 275, 405, 303, colour);
    display.DrawBox(375, 275, 405, 303, GridGeometry::kFrameColour);
}

void DrawEditorScreen(EditorSession& session) {
    Display& display = session.display;
    session.mouse.MouseHide();
    display.ClearScreen();
    PrintAt(display, 1, 47, "Sample             Test Area");
    display.FillBox(370, 30, 415, 70, 11);
    DrawGrid(session);
    DrawTestArea(display);
    // The pen is reset before the indicator below reads it, so that the box and the pen agree.
    session.pen = Pen::Unchanged;

    for (const PenSwatch& swatch : kPenSwatches) {
        DrawSwatch(display, kSwatchX, swatch.swatchY, GridColour(swatch.pen));
        PrintAt(display, swatch.labelRow, kLabelColumn, swatch.label);
    }

    PrintAt(display, 17, 45, "DRAW COLOR");
    DrawPenIndicator(display, GridColour(session.pen));
    display.DrawBox(345, 250, 440, 310, 15);
    display.FillBox(0, 325, 640, 330, 15);

    // Only the heading is given a place. The help lines follow from where the last print left the
    // cursor, in the command table's order, so nothing in the loop may move it.
    display.Locate(22, 1);
    display.PrintText("Help:", true);
    for (const Command& command : EditorCommands()) {
        if (!command.helpLine.empty()) {
            display.PrintText(command.helpLine, true);
        }
    }

    // Only the top and left edges of the credits panel fall on the screen.
    display.FillBox(325, 330, 640, 480, 0);
    display.DrawBox(325, 330, 640, 480, 11);
    // Set only now, since the texts above are meant to keep the colour that was current.
    display.SetTextColor(12);
    PrintAt(display, 22, kCreditsColumn, std::string("Glyphmonger ") + kVersionShort);
    for (size_t i = 0; i < kCreditsAfterTitle.size(); ++i) {
        PrintAt(display, 23 + static_cast<int>(i), kCreditsColumn, kCreditsAfterTitle[i]);
    }
    display.DrawCircle(470, 359, 5, 12);
    display.DrawCircle(470, 359, 3, 12, 1.0, 5.28);
    if (session.videoMode != VideoMode::Vga640x480x16) {
        DrawVideoModeView(session);
    }
    session.mouse.MouseShow();
}

}  // namespace glyph
