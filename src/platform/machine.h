// The PC the editor runs on: screen, display services and mouse driver over a backend.
#pragma once

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/mouse_layer.h"
#include "platform/screen.h"
#include "platform/virtual_mouse_driver.h"

namespace glyph {

struct MachineOptions {
    bool mousePresent = true;
    // Tests that check the driver's calls ask for its log; the program never does.
    bool recordDriverCalls = false;
};

// Owns every piece of platform state, so a test can build a fresh one per case.
class Machine final : public FrameSource {
  public:
    Machine(Backend& backend, const Font& font, MachineOptions options = {});
    ~Machine() override;
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    [[nodiscard]] FrameKey CurrentFrameKey() const override;
    void ComposeFrame(std::span<uint8_t> image) const override;
    [[nodiscard]] std::optional<ChangedArea> ScreenChangedSince(uint64_t revision) const override;
    [[nodiscard]] std::optional<ChangedArea> PointerArea() const override;
    void ComposeArea(std::span<uint8_t> image, const ChangedArea& area) const override;

    Backend& backend;
    Screen screen;
    Font font;
    VirtualMouseDriver driver;
    Display display;
    MouseLayer mouse;
};

}  // namespace glyph
