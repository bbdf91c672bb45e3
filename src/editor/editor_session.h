// Everything the editor keeps for one run: the image, the pen, the files, the history.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/dialog_context.h"
#include "editor/grid_geometry.h"
#include "model/animation.h"
#include "model/pointer_shape.h"
#include "model/undo_history.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/mouse_layer.h"
#include "platform/video_mode_pointer.h"

namespace glyph {

// K's keyboard painting: whether it is on, and the cell its cursor frames.
struct KeyboardCursor {
    bool active = false;
    GridCell cell{1, 1};
};

// The drawing tools' state: whether each painted cell also paints its mirror, and the
// cell painted last, where Shift+click's line starts.
struct DrawingState {
    bool mirror = false;
    std::optional<GridCell> lastPainted;
    // Whether row 30 shows the tools' and the frames' note, so that it is cleared once
    // when there is nothing more to say.
    bool noteShown = false;
    // Why the last command could not do its work, shown on row 30 until the next
    // command key.
    std::string notice;
};

struct EditorSession {
    EditorSession(Display& displayIn, MouseLayer& mouseIn, Clipboard* clipboardIn = nullptr)
        : display(displayIn), mouse(mouseIn), clipboard(clipboardIn) {}

    Display& display;
    MouseLayer& mouse;
    // The system's clipboard for Ctrl+C and Ctrl+V; null where there is none.
    Clipboard* clipboard;
    PointerShape shape;
    // The pen the left button (and Space in keyboard painting) paints with.
    Pen pen = Pen::Unchanged;
    KeyboardCursor keyboard;
    DrawingState drawing;
    // Index 0 is never used; entries 1 to n are the names of the last listing.
    std::vector<std::string> fileList = {"", ""};
    // Where pointer files are saved and listed: the directory the user started in.
    std::filesystem::path directory = ".";
    // The frames of an animated pointer. The current frame is edited in shape.image;
    // its place in `frames` is brought up to date only when the frames are taken
    // whole (WholeAnimation in frames.h).
    Animation animation;
    // Undo and redo of the image and the frames; each pass that does not paint records
    // a step.
    UndoHistoryOf<Animation> history;

    // The image as it was last saved, loaded or started with, and that file's name (""
    // until a save or load). What differs would be lost by quitting.
    PointerImage savedImage;
    std::string currentName;
    // Every frame as last written with W or loaded from an animated file; empty while
    // no file holds the frames together, when one frame is compared as savedImage.
    std::vector<PointerImage> savedFrames;
    // Where the image is kept when the editor ends with unsaved changes: nothing
    // keeps nothing (the in-process tests leave it so unless they ask); an empty path
    // means there is nowhere to keep it, which is reported.
    std::optional<std::filesystem::path> unsavedPath;
    // The pointer file to start with, loaded before the window opens; empty for none.
    std::filesystem::path startFile;
    // The title last given to the window, so that it is set only when it changes.
    std::string shownTitle;
    // The graphics mode V shows the preview and the test area in, and whether V has
    // been pressed, after which row 30 names the mode.
    VideoMode videoMode = VideoMode::Vga640x480x16;
    bool videoModeNamed = false;

    // An image of one frame is compared as it always was; several frames are lost by
    // quitting unless a file holds them all, as they are now.
    [[nodiscard]] bool HasUnsavedChanges() const {
        if (animation.frames.size() == 1 && savedFrames.empty()) {
            return shape.image != savedImage;
        }
        if (animation.frames.size() != savedFrames.size()) {
            return true;
        }
        for (size_t i = 0; i < savedFrames.size(); ++i) {
            const PointerImage& frame = i == animation.current ? shape.image : animation.frames[i];
            if (frame != savedFrames[i]) {
                return true;
            }
        }
        return false;
    }
    // Records that the file `name` holds every frame as they are now.
    void MarkFramesSaved(std::string name, std::vector<PointerImage> frames) {
        savedImage = shape.image;
        savedFrames = std::move(frames);
        currentName = std::move(name);
    }
    // Records that the file `name` now holds the edited image, with fileHotSpot as its
    // hot spot (a format without one holds 1, 1).
    void MarkSaved(std::string name, HotSpot fileHotSpot) {
        savedImage = shape.image;
        savedImage.hotSpot = fileHotSpot;
        savedFrames.clear();
        currentName = std::move(name);
    }
    void MarkSaved(std::string name) { MarkSaved(std::move(name), shape.image.hotSpot); }

    // The part of the session the file dialogs may see and change.
    DialogContext Dialogs() { return {display, mouse, shape.image, directory, fileList}; }
};

}  // namespace glyph
