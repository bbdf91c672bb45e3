// Each operation is one or a few driver calls; none waits or reports an error.
#include "platform/mouse_layer.h"

namespace glyph {

int16_t MouseLayer::MouseReset() {
    pointerVisible = 0;
    if (driver_.ResetAndReadStatus() == 0) {
        return 0;
    }
    // The driver clamps, so the far corner of its range can be read back.
    driver_.SetPointerPosition(32767, 32767);
    const PositionAndButtons corner = driver_.ReadPositionAndButtons();
    const auto maxX = static_cast<uint16_t>(corner.x);
    const auto maxY = static_cast<uint16_t>(corner.y);
    driver_.SetPointerPosition(static_cast<int16_t>(maxX / 2), static_cast<int16_t>(maxY / 2));
    return -1;
}

void MouseLayer::MouseShow() {
    if (pointerVisible == 1) {
        return;
    }
    pointerVisible = 1;
    driver_.ShowPointer();
}

void MouseLayer::MouseHide() {
    if (pointerVisible == 0) {
        return;
    }
    pointerVisible = 0;
    driver_.HidePointer();
}

void MouseLayer::MouseState(int16_t& vertical, int16_t& horizontal) {
    const PositionAndButtons state = driver_.ReadPositionAndButtons();
    vertical = state.y;
    horizontal = state.x;
}

int16_t MouseLayer::LeftButton() {
    return (driver_.ReadPositionAndButtons().buttons & 1u) ? -1 : 0;
}

int16_t MouseLayer::RightButton() {
    return (driver_.ReadPositionAndButtons().buttons & 2u) ? -1 : 0;
}

void MouseLayer::MouseSetShape(int16_t hotSpotX, int16_t hotSpotY, const PointerWords& words) {
    driver_.SetGraphicsPointerShape(hotSpotX, hotSpotY, words);
}

void MouseLayer::InstallPointerShape(HotSpot hotSpot, const PointerWords& words) {
    MouseHide();
    MouseSetShape(hotSpot.x, hotSpot.y, words);
    MouseShow();
}

}  // namespace glyph
