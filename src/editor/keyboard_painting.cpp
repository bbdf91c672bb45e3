// The cursor is a frame inside its cell's own grey frame, so that a fill, which stops
// at grey, never leaks through it; moving it away fills the cell with its pen's colour
// again, which takes the frame out and leaves a hot-spot mark (grey) in place.
#include "editor/keyboard_painting.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "editor/painting.h"
#include "editor/pen_swatches.h"
#include "platform/key_codes.h"

namespace glyph {

namespace {

using Grid = GridGeometry;

void DrawFrame(Display& display, GridCell cell) {
    const int x = Grid::CellLeft(cell.column);
    const int y = Grid::CellTop(cell.row);
    display.DrawBox(x + 2, y + 2, x + 16, y + 16, kKeyboardCursorColour);
}

// Fills the cell as a repaint draws it, which removes the frame.
void RestoreCell(EditorSession& session, GridCell cell) {
    const Pen pen = session.shape.image.At(cell.PixelX(), cell.PixelY());
    session.display.FloodFill(Grid::InteriorX(cell.column), Grid::InteriorY(cell.row),
                              GridColour(pen), Grid::kFrameColour);
}

void MoveTo(EditorSession& session, GridCell cell) {
    session.mouse.MouseHide();
    RestoreCell(session, session.keyboard.cell);
    session.keyboard.cell = cell;
    DrawFrame(session.display, cell);
    session.mouse.MouseShow();
    ShowCellReadout(session, cell);
}

template <int columnStep, int rowStep>
void Step(EditorSession& session, const PassInput& /*input*/) {
    GridCell cell = session.keyboard.cell;
    cell.column = std::clamp(cell.column + columnStep, 1, Grid::kCells);
    cell.row = std::clamp(cell.row + rowStep, 1, Grid::kCells);
    MoveTo(session, cell);
}

void ToLeftEdge(EditorSession& session, const PassInput& /*input*/) {
    MoveTo(session, {1, session.keyboard.cell.row});
}
void ToRightEdge(EditorSession& session, const PassInput& /*input*/) {
    MoveTo(session, {Grid::kCells, session.keyboard.cell.row});
}
void ToTopEdge(EditorSession& session, const PassInput& /*input*/) {
    MoveTo(session, {session.keyboard.cell.column, 1});
}
void ToBottomEdge(EditorSession& session, const PassInput& /*input*/) {
    MoveTo(session, {session.keyboard.cell.column, Grid::kCells});
}

void PaintAtCursor(EditorSession& session, const PassInput& /*input*/) {
    session.mouse.MouseHide();
    PaintStroke(session, session.keyboard.cell);
    DrawFrame(session.display, session.keyboard.cell);
    session.mouse.MouseShow();
}

template <Pen pen>
void ChoosePen(EditorSession& session, const PassInput& /*input*/) {
    session.pen = pen;
    session.mouse.MouseHide();
    DrawPenIndicator(session.display, GridColour(pen));
    session.mouse.MouseShow();
}

void HotSpotAtCursor(EditorSession& session, const PassInput& /*input*/) {
    const GridCell cell = session.keyboard.cell;
    session.shape.image.hotSpot = {static_cast<int16_t>(cell.PixelX()),
                                   static_cast<int16_t>(cell.PixelY())};
    RedrawGrid(session);
    DrawKeyboardCursor(session);
}

void StopKeyboardPainting(EditorSession& session, const PassInput& /*input*/) {
    session.mouse.MouseHide();
    RestoreCell(session, session.keyboard.cell);
    session.mouse.MouseShow();
    session.keyboard.active = false;
}

// An entry of this table: its keys and what it does. None has a help line or a README
// row of its own; K's entry in the editor's table describes them all.
Command Key(std::vector<std::string_view> keyTexts, CommandHandler run,
            UndoTiming undo = UndoTiming::NextPass) {
    Command command;
    command.keys = std::move(keyTexts);
    command.run = run;
    command.readmeKey = "K";
    command.undo = undo;
    return command;
}

constexpr ExtendedKeyText kUp{keys::ScanCode::Up};
constexpr ExtendedKeyText kDown{keys::ScanCode::Down};
constexpr ExtendedKeyText kLeft{keys::ScanCode::Left};
constexpr ExtendedKeyText kRight{keys::ScanCode::Right};
constexpr ExtendedKeyText kHome{keys::ScanCode::Home};
constexpr ExtendedKeyText kEnd{keys::ScanCode::End};
constexpr ExtendedKeyText kPageUp{keys::ScanCode::PageUp};
constexpr ExtendedKeyText kPageDown{keys::ScanCode::PageDown};

std::vector<Command> BuildTable() {
    return {
        Key({kUp.View()}, Step<0, -1>),
        Key({kDown.View()}, Step<0, 1>),
        Key({kLeft.View()}, Step<-1, 0>),
        Key({kRight.View()}, Step<1, 0>),
        Key({kHome.View()}, ToLeftEdge),
        Key({kEnd.View()}, ToRightEdge),
        Key({kPageUp.View()}, ToTopEdge),
        Key({kPageDown.View()}, ToBottomEdge),
        // Each Space is one undo step, as a click is.
        Key({" "}, PaintAtCursor, UndoTiming::AfterCommand),
        Key({"1"}, ChoosePen<Pen::Unchanged>),
        Key({"2"}, ChoosePen<Pen::White>),
        Key({"3"}, ChoosePen<Pen::Black>),
        Key({"4"}, ChoosePen<Pen::Inverted>),
        Key({"H"}, HotSpotAtCursor, UndoTiming::AfterCommand),
        Key({"K", keys::kEscapeKey}, StopKeyboardPainting),
    };
}

}  // namespace

std::span<const Command> KeyboardPaintingCommands() {
    static const std::vector<Command> table = BuildTable();
    return table;
}

void StartKeyboardPainting(EditorSession& session, const PassInput& /*input*/) {
    session.keyboard.active = true;
    session.keyboard.cell = {1, 1};
    DrawKeyboardCursor(session);
    ShowCellReadout(session, session.keyboard.cell);
}

void DrawKeyboardCursor(EditorSession& session) {
    session.mouse.MouseHide();
    DrawFrame(session.display, session.keyboard.cell);
    session.mouse.MouseShow();
}

}  // namespace glyph
