// Wires the platform pieces together and gives the backend the frame to show.
#include "platform/machine.h"

#include <algorithm>

namespace glyph {

Machine::Machine(Backend& backendIn, const Font& fontIn, MachineOptions options)
    : backend(backendIn),
      font(fontIn),
      driver(backendIn, options.mousePresent,
             options.recordDriverCalls ? CallRecording::On : CallRecording::Off),
      display(screen, font, backendIn, backendIn, backendIn),
      mouse(driver) {
    // Done last, when the screen and driver that the frame calls read are built. Members are built
    // in the order the class declares them, so screen, font and driver must stay ahead of display
    // and mouse.
    backend.SetFrameSource(this);
}

Machine::~Machine() {
    backend.SetFrameSource(nullptr);
}

FrameKey Machine::CurrentFrameKey() const {
    const PositionAndButtons at = driver.CurrentPosition();
    FrameKey key;
    key.screenRevision = screen.Revision();
    key.pointerRevision = driver.Revision();
    // A hidden pointer leaves the key's position at its defaults, so its coordinates don't make
    // frames differ.
    if (driver.PointerVisible()) {
        key.pointerX = at.x;
        key.pointerY = at.y;
    }
    return key;
}

void Machine::ComposeFrame(std::span<uint8_t> image) const {
    // The screen goes first because the pointer is drawn over it. The copy checks no bounds: image
    // must hold at least as many bytes as the screen has pixels.
    std::copy(screen.Pixels().begin(), screen.Pixels().end(), image.begin());
    driver.CompositeOnto(image);
}

}  // namespace glyph
