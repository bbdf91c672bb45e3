// Wires the platform pieces together and gives the backend the frame to show.
#include "platform/machine.h"

#include <algorithm>

namespace glyph {

// Builds the frames a backend shows by laying the mouse pointer over the screen's pixels. The
// constructor registers the machine as the backend's frame source once every member exists, and
// the destructor withdraws it, so the backend must outlive the machine. A caller can compare frame
// keys, ask which areas changed, and have just those recomposed with ComposeArea.
Machine::Machine(Backend& backendIn, const Font& fontIn, MachineOptions options)
    : backend(backendIn),
      font(fontIn),
      driver(backendIn, options.mousePresent,
             options.recordDriverCalls ? CallRecording::On : CallRecording::Off),
      display(screen, font, backendIn, backendIn, backendIn),
      mouse(driver) {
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
    if (driver.PointerVisible()) {
        // Left at their defaults while the pointer is hidden, so the coordinates of a hidden
        // pointer do not alter the key.
        key.pointerX = at.x;
        key.pointerY = at.y;
    }
    return key;
}

void Machine::ComposeFrame(std::span<uint8_t> image) const {
    std::copy(screen.Pixels().begin(), screen.Pixels().end(), image.begin());
    driver.CompositeOnto(image);
}

std::optional<ChangedArea> Machine::ScreenChangedSince(uint64_t revision) const {
    const std::optional<std::pair<int, int>> rows = screen.RowsChangedSince(revision);
    if (!rows) {
        return std::nullopt;
    }
    return ChangedArea{0, rows->first, kScreenWidth - 1, rows->second};
}

std::optional<ChangedArea> Machine::PointerArea() const {
    return driver.DrawnArea();
}

void Machine::ComposeArea(std::span<uint8_t> image, const ChangedArea& area) const {
    // Both edges are included: left 8 and right 15 give 8 pixels. Offsets are those of the whole
    // frame, so image must be full size even for a small area.
    const size_t width = static_cast<size_t>(area.right - area.left + 1);
    for (int y = area.top; y <= area.bottom; ++y) {
        const size_t start = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(area.left);
        std::copy_n(screen.Pixels().begin() + static_cast<std::ptrdiff_t>(start), width,
                    image.begin() + static_cast<std::ptrdiff_t>(start));
    }
    driver.CompositeOnto(image, area);
}

}  // namespace glyph
