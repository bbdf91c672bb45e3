// Dispatch of the added commands. Each one that changes the image redraws only the
// grid and the preview, so the pen picked before stays picked.
#include "editor/extra_commands.h"

#include <optional>

#include "editor/editor_screen.h"
#include "editor/extra_keys_panel.h"
#include "editor/hot_spot_command.h"
#include "editor/video_mode_view.h"
#include "model/image_transforms.h"
#include "platform/key_codes.h"

namespace glyph {

namespace {

std::optional<ImageTransform> TransformOf(std::string_view keyText) {
    using keys::ScanCode;
    if (keyText == "M") {
        return ImageTransform::MirrorLeftRight;
    }
    if (keyText == "F") {
        return ImageTransform::FlipTopBottom;
    }
    if (keyText == "O") {
        return ImageTransform::RotateClockwise;
    }
    if (keys::IsExtendedKey(keyText, ScanCode::Up)) {
        return ImageTransform::ShiftUp;
    }
    if (keys::IsExtendedKey(keyText, ScanCode::Down)) {
        return ImageTransform::ShiftDown;
    }
    if (keys::IsExtendedKey(keyText, ScanCode::Left)) {
        return ImageTransform::ShiftLeft;
    }
    if (keys::IsExtendedKey(keyText, ScanCode::Right)) {
        return ImageTransform::ShiftRight;
    }
    return std::nullopt;
}

}  // namespace

bool IsExtraCommand(std::string_view keyText) {
    return keyText == "H" || keyText == "V" || keyText == keys::kCtrlZKey ||
           keyText == keys::kCtrlYKey || keys::IsExtendedKey(keyText, keys::ScanCode::F1) ||
           TransformOf(keyText).has_value();
}

void RunExtraCommand(EditorSession& session) {
    const std::string& keyText = session.loop.keyText;
    if (keyText == "H") {
        if (ChooseHotSpot(session)) {
            RedrawGrid(session);
        }
    } else if (keyText == keys::kCtrlZKey || keyText == keys::kCtrlYKey) {
        const bool moved = keyText == keys::kCtrlZKey ? session.history.Undo(session.shape)
                                                      : session.history.Redo(session.shape);
        if (moved) {
            RedrawGrid(session);
        } else {
            session.display.Beep();
        }
    } else if (keyText == "V") {
        CycleVideoMode(session);
    } else if (keys::IsExtendedKey(keyText, keys::ScanCode::F1)) {
        ShowExtraKeysPanel(session);
    } else if (const std::optional<ImageTransform> transform = TransformOf(keyText)) {
        TransformImage(session.shape, *transform);
        RedrawGrid(session);
    }
    session.history.Checkpoint(session.shape);
}

void NoteUndoStep(EditorSession& session) {
    if (session.loop.buttonState == 1 && session.loop.keyText.empty()) {
        return;
    }
    session.history.Checkpoint(session.shape);
}

}  // namespace glyph
