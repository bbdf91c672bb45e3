// Where the 640 x 480 screen sits in a window of any size, and how big the first
// window is: pure arithmetic, shared by every window backend.
#pragma once

namespace glyph {

// The screen is scaled by a whole number, so every screen pixel is a square of
// window pixels, and centred; the rest of the window is black.
struct WindowLayout {
    int scale = 1;
    int offsetX = 0;
    int offsetY = 0;
    bool operator==(const WindowLayout&) const = default;
};

// The window's real size in window pixels.
WindowLayout LayoutForWindow(int windowWidth, int windowHeight);

// The screen coordinate under a window coordinate along one axis: -1 left of (or
// above) the picture, so that the mouse driver clamps the letterbox to the edge.
int ScreenCoordinate(int windowCoordinate, int offset, int scale);

// The space a window may take: the desktop's usable area, and what the window
// manager adds around the client area.
struct WindowRoom {
    int usableWidth = 0;
    int usableHeight = 0;
    int frameWidth = 0;   // left and right borders together
    int frameHeight = 0;  // title bar and bottom border together
};

// The largest whole multiple of 640 x 480 whose framed window fits the room; 1 when
// not even that fits, as the editor cannot be smaller.
int FirstWindowScale(const WindowRoom& room);

}  // namespace glyph
