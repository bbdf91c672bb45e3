// The virtual driver. Its pointer is drawn only into the presented frame, never into
// the screen, so hiding it needs nothing restored.
#include "platform/virtual_mouse_driver.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/screen.h"

namespace glyph {

VirtualMouseDriver::VirtualMouseDriver(PointingDevice& device, bool present,
                                       CallRecording recording)
    : device_(device), present_(present), recording_(recording), shape_(DriverDefaultPointer()) {}

PointerImage VirtualMouseDriver::DriverDefaultPointer() {
    // A plain slim arrow, black-outlined and white, with its tip as the hot spot:
    // deliberately unlike the editor's own default so the two are easy to tell apart.
    // '.' transparent, '#' black, 'o' white.
    static constexpr std::array<std::string_view, 16> kArt = {
        "#...............", "##..............", "#o#.............", "#oo#............",
        "#ooo#...........", "#oooo#..........", "#ooooo#.........", "#oooooo#........",
        "#ooooooo#.......", "#oooo#####......", "#oo#oo#.........", "#o#.#oo#........",
        "##...#oo#.......", "......#oo#......", ".......##.......", "................",
    };
    PointerImage image;
    image.hotSpot = {0, 0};
    for (size_t row = 0; row < kArt.size(); ++row) {
        for (size_t column = 0; column < kArt[row].size(); ++column) {
            const char art = kArt[row][column];
            image.Set(static_cast<int>(column), static_cast<int>(row),
                      art == '.'   ? Pen::Unchanged
                      : art == 'o' ? Pen::White
                                   : Pen::Black);
        }
    }
    return image;
}

int16_t VirtualMouseDriver::ClampX(int x) const {
    return static_cast<int16_t>(std::clamp(x, 0, static_cast<int>(maxX_)));
}

int16_t VirtualMouseDriver::ClampY(int y) const {
    return static_cast<int16_t>(std::clamp(y, 0, static_cast<int>(maxY_)));
}

int16_t VirtualMouseDriver::ResetAndReadStatus() {
    Record({0, 0, 0});
    if (!present_) {
        return 0;
    }
    hideCounter_ = -1;
    maxX_ = kScreenWidth - 1;
    maxY_ = kScreenHeight - 1;
    shape_ = DriverDefaultPointer();
    ++revision_;
    return -1;
}

void VirtualMouseDriver::ShowPointer() {
    Record({1, 0, 0});
    if (hideCounter_ < 0) {
        ++hideCounter_;
        ++revision_;
    }
}

void VirtualMouseDriver::HidePointer() {
    Record({2, 0, 0});
    --hideCounter_;
    ++revision_;
}

PositionAndButtons VirtualMouseDriver::ReadPositionAndButtons() {
    const PointerSample sample = device_.Sample();
    PositionAndButtons state;
    state.x = ClampX(sample.x);
    state.y = ClampY(sample.y);
    state.buttons = static_cast<uint16_t>((sample.left ? 1u : 0u) | (sample.right ? 2u : 0u));
    Record({3, state.x, state.y});
    return state;
}

PositionAndButtons VirtualMouseDriver::CurrentPosition() const {
    const PointerSample sample = device_.Peek();
    PositionAndButtons state;
    state.x = ClampX(sample.x);
    state.y = ClampY(sample.y);
    return state;
}

void VirtualMouseDriver::SetPointerPosition(int16_t x, int16_t y) {
    Record({4, x, y});
    device_.MoveTo(ClampX(x), ClampY(y));
    ++revision_;
}

void VirtualMouseDriver::SetGraphicsPointerShape(int16_t hotSpotX, int16_t hotSpotY,
                                                 const PointerWords& words) {
    Record({9, hotSpotX, hotSpotY});
    // The driver holds the words as the two planes of an image: the hot spot it is
    // given may lie anywhere, as the driver's contract allows.
    for (size_t i = 0; i < words.size(); ++i) {
        shape_.SetMaskRow(static_cast<int>(i) + 1, words[i]);
    }
    shape_.hotSpot = {hotSpotX, hotSpotY};
    ++revision_;
}

void VirtualMouseDriver::CompositeOnto(std::span<uint8_t> image) const {
    if (!PointerVisible()) {
        return;
    }
    const PositionAndButtons at = CurrentPosition();
    CompositePointer(image, shape_, at.x, at.y);
}

void VirtualMouseDriver::CompositeOnto(std::span<uint8_t> image, const ChangedArea& within) const {
    if (!PointerVisible()) {
        return;
    }
    const PositionAndButtons at = CurrentPosition();
    CompositePointer(image, shape_, at.x, at.y, within);
}

std::optional<ChangedArea> VirtualMouseDriver::DrawnArea() const {
    if (!PointerVisible()) {
        return std::nullopt;
    }
    const PositionAndButtons at = CurrentPosition();
    return OnScreen(PointerSquare(shape_, at.x, at.y));
}

}  // namespace glyph
