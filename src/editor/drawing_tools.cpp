// Each tool paints through PaintStroke, so mirror painting and the line's start cell
// hold for all of them alike, and each is one undo step as the command table records it.
#include "editor/drawing_tools.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/cell_choice.h"
#include "editor/painting.h"
#include "editor/video_mode_view.h"
#include "model/animation.h"
#include "model/pixel_shapes.h"

namespace glyph {

namespace {

constexpr std::string_view kMirrorNote = "Mirror";

Pixel PixelOf(GridCell cell) {
    return {cell.PixelX(), cell.PixelY()};
}

void PaintPixels(EditorSession& session, const std::vector<Pixel>& pixels) {
    session.mouse.MouseHide();
    for (const Pixel pixel : pixels) {
        PaintStroke(session, GridCell::OfPixel(pixel.x, pixel.y));
    }
    session.mouse.MouseShow();
}

}  // namespace

void FillCommand(EditorSession& session, const PassInput& input) {
    const std::optional<GridCell> cell = ChooseCell(session, input.pointer, "Fill: click cell");
    if (!cell) {
        return;
    }
    // The region is found before anything is painted: with mirror painting on, the
    // mirrors of its cells may lie in it too.
    PaintPixels(session, RegionPixels(session.shape.image, PixelOf(*cell)));
    session.drawing.lastPainted = cell;
}

void RectangleCommand(EditorSession& session, const PassInput& input) {
    const bool filled = input.typedKey == "E";
    const std::string_view firstPrompt = filled ? "Solid box: corner 1" : "Box: click corner 1";
    const std::string_view secondPrompt = filled ? "Solid box: corner 2" : "Box: click corner 2";
    const std::optional<GridCell> first = ChooseCell(session, input.pointer, firstPrompt);
    if (!first) {
        return;
    }
    // The first click has been let go of by now, so the second wait starts armed.
    const std::optional<GridCell> second = ChooseCell(session, {}, secondPrompt);
    if (!second) {
        return;
    }
    PaintPixels(session, RectanglePixels(PixelOf(*first), PixelOf(*second), filled));
    session.drawing.lastPainted = second;
}

void MirrorCommand(EditorSession& session, const PassInput& /*input*/) {
    session.drawing.mirror = !session.drawing.mirror;
    ShowDrawingState(session);
}

void ShowDrawingState(EditorSession& session) {
    std::string note;
    const auto add = [&note](const std::string& part) { note += (note.empty() ? "" : " ") + part; };
    if (!session.drawing.notice.empty()) {
        add(session.drawing.notice);
    }
    if (session.drawing.mirror) {
        add(std::string(kMirrorNote));
    }
    const Animation& animation = session.animation;
    if (animation.frames.size() > 1) {
        add("Frame " + std::to_string(animation.current + 1) + "/" +
            std::to_string(animation.frames.size()));
    }
    if (animation.frames.size() > 1 || animation.frameDelay_ms != kFrameDelayDefault_ms) {
        add(std::to_string(animation.frameDelay_ms) + " ms");
    }
    // Nothing is printed while there is nothing to say, so a session without these
    // commands keeps row 30 exactly as it was; a note that ends is cleared once.
    if (note.empty() && !session.drawing.noteShown) {
        return;
    }
    session.drawing.noteShown = !note.empty();
    // The note stops before another video mode's name.
    const int lastColumn = session.videoModeNamed ? kVideoModeNameColumn - 1 : 80;
    note.resize(static_cast<size_t>(lastColumn - kDrawingStateColumn + 1), ' ');
    session.display.Locate(30, kDrawingStateColumn);
    session.display.PrintText(note, false);
}

}  // namespace glyph
