// The scale and offset arithmetic of the window's picture.
#include "platform/window_layout.h"

#include <algorithm>

#include "platform/screen.h"

namespace glyph {

WindowLayout LayoutForWindow(int windowWidth, int windowHeight) {
    WindowLayout layout;
    layout.scale = std::max(1, std::min(windowWidth / kScreenWidth, windowHeight / kScreenHeight));
    // Integer halves, so a picture larger than its window is cut evenly on both sides.
    layout.offsetX = (windowWidth - kScreenWidth * layout.scale) / 2;
    layout.offsetY = (windowHeight - kScreenHeight * layout.scale) / 2;
    return layout;
}

int ScreenCoordinate(int windowCoordinate, int offset, int scale) {
    // Division rounds towards zero, which would put the first window pixels left of
    // the picture onto its column 0.
    if (windowCoordinate < offset) {
        return -1;
    }
    return (windowCoordinate - offset) / scale;
}

int FirstWindowScale(const WindowRoom& room) {
    const int across = (room.usableWidth - room.frameWidth) / kScreenWidth;
    const int down = (room.usableHeight - room.frameHeight) / kScreenHeight;
    return std::max(1, std::min(across, down));
}

}  // namespace glyph
