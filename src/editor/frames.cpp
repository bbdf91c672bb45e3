// The current frame lives in the grid's image while it is edited, so every command
// that works on the image works on the current frame; the frames are brought together
// only here, when one is left for another or the animation is taken whole.
#include "editor/frames.h"

#include <string>
#include <utility>

#include "editor/drawing_tools.h"
#include "editor/editor_screen.h"
#include "editor/pen_swatches.h"
#include "editor/video_mode_view.h"

namespace glyph {

namespace {

using Grid = GridGeometry;

// Changes the frames with `change` on the whole animation, then shows the result;
// the bell when the change could not be made.
template <typename Change>
void ChangeFrames(EditorSession& session, Change change) {
    Animation animation = WholeAnimation(session);
    if (!change(animation)) {
        session.display.Beep();
        return;
    }
    ShowAnimation(session, std::move(animation));
}

// The preview as it would show `frame`: the 1:1 pixels, or another video mode's view.
void ShowPreviewOf(EditorSession& session, const PointerImage& frame) {
    const PointerImage edited = session.shape.image;
    session.shape.image = frame;
    if (session.videoMode == VideoMode::Vga640x480x16) {
        DrawPreviewPixels(session);
    } else {
        DrawVideoModeView(session);
    }
    session.shape.image = edited;
}

}  // namespace

Animation WholeAnimation(const EditorSession& session) {
    Animation animation = session.animation;
    animation.frames[animation.current] = session.shape.image;
    return animation;
}

void ShowAnimation(EditorSession& session, Animation animation) {
    session.shape.image = animation.frames[animation.current];
    session.animation = std::move(animation);
    RedrawGrid(session);
    ShowDrawingState(session);
}

void NextFrameCommand(EditorSession& session, const PassInput& /*input*/) {
    ChangeFrames(session, [](Animation& animation) {
        animation.Next();
        return animation.frames.size() > 1;
    });
}

void PreviousFrameCommand(EditorSession& session, const PassInput& /*input*/) {
    ChangeFrames(session, [](Animation& animation) {
        animation.Previous();
        return animation.frames.size() > 1;
    });
}

void InsertFrameCommand(EditorSession& session, const PassInput& /*input*/) {
    ChangeFrames(session, [](Animation& animation) { return animation.InsertCopy(); });
}

void DeleteFrameCommand(EditorSession& session, const PassInput& /*input*/) {
    ChangeFrames(session, [](Animation& animation) { return animation.RemoveCurrent(); });
}

void SlowerCommand(EditorSession& session, const PassInput& /*input*/) {
    session.animation.ChangeDelay(kFrameDelayStep_ms);
    ShowDrawingState(session);
}

void FasterCommand(EditorSession& session, const PassInput& /*input*/) {
    session.animation.ChangeDelay(-kFrameDelayStep_ms);
    ShowDrawingState(session);
}

void PlayCommand(EditorSession& session, const PassInput& /*input*/) {
    const Animation animation = WholeAnimation(session);
    // The live pointer plays too when it shows the edited image, as it does after T.
    const bool live = session.shape.pointerWords == session.shape.image.MaskRows();
    size_t shown = animation.current;
    while (true) {
        const PointerImage& frame = animation.frames[shown];
        ShowPreviewOf(session, frame);
        if (live) {
            session.mouse.InstallPointerShape(frame.hotSpot, frame.MaskRows());
        }
        if (!session.display.WaitKeyFor(animation.frameDelay_ms).empty()) {
            break;
        }
        shown = (shown + 1) % animation.frames.size();
    }
    ShowPreviewOf(session, session.shape.image);
    if (live) {
        session.shape.ApplyPointerShape(session.mouse);
    }
}

void DrawOnionMark(EditorSession& session, GridCell cell) {
    const Animation& animation = session.animation;
    if (animation.frames.size() < 2) {
        return;
    }
    const Pen pen = animation.frames[animation.PreviousIndex()].At(cell.PixelX(), cell.PixelY());
    if (pen == Pen::Unchanged) {
        return;
    }
    // A grey-framed square in the cell's upper right: clear of the hot-spot mark in the
    // middle, of keyboard painting's frame and of the points fills start from, and its
    // grey frame stops every fill, so painting the cell leaves it in place.
    const int x = Grid::CellLeft(cell.column) + 11;
    const int y = Grid::CellTop(cell.row) + 3;
    session.display.DrawBox(x, y, x + 4, y + 4, Grid::kFrameColour);
    session.display.FillBox(x + 1, y + 1, x + 3, y + 3, GridColour(pen));
}

}  // namespace glyph
