// Our stand-in for the INT 33h driver: a show/hide counter, a clamped range, a shape.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/pointer_compositor.h"
#include "platform/pointing_device.h"

namespace glyph {

struct DriverCall {
    int function = 0;   // the driver function number: 0, 1, 2, 3, 4 or 9
    int16_t first = 0;  // CX/BX-style arguments where the function takes any
    int16_t second = 0;
    bool operator==(const DriverCall&) const = default;
};

// Whether the driver keeps a log of its calls. Only tests read it, and a log kept for
// every pass of a running editor would grow without end.
enum class CallRecording { Off, On };

class VirtualMouseDriver final : public MouseDriver {
  public:
    explicit VirtualMouseDriver(PointingDevice& device, bool present = true,
                                CallRecording recording = CallRecording::Off);

    int16_t ResetAndReadStatus() override;
    void ShowPointer() override;
    void HidePointer() override;
    PositionAndButtons ReadPositionAndButtons() override;
    void SetPointerPosition(int16_t x, int16_t y) override;
    void SetGraphicsPointerShape(int16_t hotSpotX, int16_t hotSpotY,
                                 const PointerWords& words) override;

    // Visible exactly when the show/hide counter is 0.
    [[nodiscard]] bool PointerVisible() const { return present_ && hideCounter_ == 0; }
    [[nodiscard]] const PointerImage& Shape() const { return shape_; }
    // The pointer's position as the driver would draw it now, clamped to the range.
    [[nodiscard]] PositionAndButtons CurrentPosition() const;
    // Changes whenever something the user would see of the pointer changes, except
    // its position.
    [[nodiscard]] uint64_t Revision() const { return revision_; }

    // Copies nothing: draws the pointer, when visible, into image (a copy of the screen).
    void CompositeOnto(std::span<uint8_t> image) const;
    // As CompositeOnto, drawing only the pointer's pixels within the area.
    void CompositeOnto(std::span<uint8_t> image, const ChangedArea& within) const;
    // The square the pointer covers now, within the screen; nothing while it is hidden.
    [[nodiscard]] std::optional<ChangedArea> DrawnArea() const;

    // Empty unless the driver was made with CallRecording::On.
    [[nodiscard]] const std::vector<DriverCall>& CallLog() const { return callLog_; }
    void ClearCallLog() { callLog_.clear(); }
    // The driver's own pointer, which a reset restores.
    static PointerImage DriverDefaultPointer();

  private:
    void Record(DriverCall call) {
        if (recording_ == CallRecording::On) {
            callLog_.push_back(call);
        }
    }
    [[nodiscard]] int16_t ClampX(int x) const;
    [[nodiscard]] int16_t ClampY(int y) const;

    PointingDevice& device_;
    bool present_;
    CallRecording recording_;
    int hideCounter_ = -1;
    int16_t maxX_ = 639;
    int16_t maxY_ = 479;
    PointerImage shape_;
    uint64_t revision_ = 0;
    std::vector<DriverCall> callLog_;
};

}  // namespace glyph
