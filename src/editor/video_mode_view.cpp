// The other modes are drawn at the size they have on a VGA monitor beside the editor's
// 640 x 480: a 320-wide mode's pixel is two of ours across, and a 200-line mode, which
// the card shows twice over in 400 lines, has pixels two of ours high. Colours are the
// mode's default palette shown in the nearest of the editor's 16.
#include "editor/video_mode_view.h"

#include <algorithm>
#include <string>

#include "editor/editor_screen.h"
#include "platform/video_mode_pointer.h"

namespace glyph {

namespace {

// The sample box and the test area, as the full repaint lays them out.
constexpr int kSampleLeft = 370;
constexpr int kSampleTop = 30;
constexpr int kSampleRight = 415;
constexpr int kSampleBottom = 70;
constexpr int kSampleColour = 11;
constexpr int kTestLeft = 480;
constexpr int kTestTop = 30;
constexpr int kTestRight = 630;
constexpr int kTestBottom = 270;
constexpr int kTestFrameColour = 15;

struct PixelSize {
    int across;
    int down;
};

PixelSize PixelSizeOf(VideoMode mode) {
    const VideoModeInfo& info = InfoOf(mode);
    return {640 / info.width, info.height == 200 ? 2 : 1};
}

// The colours the mode's stripes and sample box use: at most the 16 the editor shows.
int ShownColours(VideoMode mode) {
    return std::min(16, InfoOf(mode).colourCount);
}

// The mode's value that shows as the sample box's light cyan, or its white where it
// has none, so that UNCHANGED pixels still look like the box.
uint8_t SampleValue(VideoMode mode) {
    for (int value = 0; value < ShownColours(mode); ++value) {
        if (DisplayColour(mode, static_cast<uint8_t>(value)) == kSampleColour) {
            return static_cast<uint8_t>(value);
        }
    }
    return static_cast<uint8_t>(ShownColours(mode) - 1);
}

// Copies the mode's pixels from (0, 0) on into the editor's box (left, top)-(right,
// bottom), each as a block of the mode's pixel size; what does not fit is cut off.
void ShowModePixels(Display& display, const ModeScreen& screen, int left, int top, int right,
                    int bottom) {
    const PixelSize size = PixelSizeOf(screen.mode);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int modeX = (x - left) / size.across;
            const int modeY = (y - top) / size.down;
            if (modeX < screen.width && modeY < screen.height) {
                display.SetPixel(x, y, DisplayColour(screen.mode, screen.At(modeX, modeY)));
            }
        }
    }
}

// The image alone over the sample box's colour, its top-left pixel at the mode's
// (0, 0), shown in the middle of the sample box.
void DrawModePreview(Display& display, VideoMode mode, PointerImage pointer) {
    ModeScreen screen(mode);
    std::fill(screen.pixels.begin(), screen.pixels.end(), SampleValue(mode));
    pointer.hotSpot = {0, 0};
    DrawPointerInMode(screen, pointer, 0, 0);
    const PixelSize size = PixelSizeOf(mode);
    const int width = 16 * size.across;
    const int height = 16 * size.down;
    const int left = GridGeometry::kPreviewOriginX + 1 + 8 - width / 2;
    const int top = GridGeometry::kPreviewOriginY + 1 + 8 - height / 2;
    display.FillBox(kSampleLeft, kSampleTop, kSampleRight, kSampleBottom, kSampleColour);
    ShowModePixels(display, screen, left, top, left + width - 1, top + height - 1);
}

// A corner of the mode's screen painted in one-pixel stripes of its colours, with the
// driver's pointer at the middle: the driver's position there is the middle pixel
// times the units a pixel has, so the image lands where the hot spot puts it.
void DrawModeTestArea(Display& display, VideoMode mode, const PointerImage& pointer) {
    ModeScreen screen(mode);
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            screen.At(x, y) = static_cast<uint8_t>(x % ShownColours(mode));
        }
    }
    const PixelSize size = PixelSizeOf(mode);
    const int innerWidth = kTestRight - kTestLeft - 1;
    const int innerHeight = kTestBottom - kTestTop - 1;
    const int middleX = innerWidth / size.across / 2;
    const int middleY = innerHeight / size.down / 2;
    DrawPointerInMode(screen, pointer, middleX * InfoOf(mode).unitsPerPixel, middleY);
    display.FillBox(kTestLeft, kTestTop, kTestRight, kTestBottom, 0);
    display.DrawBox(kTestLeft, kTestTop, kTestRight, kTestBottom, kTestFrameColour);
    ShowModePixels(display, screen, kTestLeft + 1, kTestTop + 1, kTestRight - 1, kTestBottom - 1);
}

// The editor's own mode: the sample box, the preview pixels and the test area exactly
// as the full repaint draws them.
void DrawOwnModeView(EditorSession& session) {
    Display& display = session.display;
    display.FillBox(kSampleLeft, kSampleTop, kSampleRight, kSampleBottom, kSampleColour);
    display.FillBox(kTestLeft, kTestTop, kTestRight, kTestBottom, 0);
    DrawTestArea(display);
    DrawPreviewPixels(session);
}

}  // namespace

void DrawVideoModeView(EditorSession& session) {
    session.mouse.MouseHide();
    if (session.videoMode == VideoMode::Vga640x480x16) {
        DrawOwnModeView(session);
    } else {
        const PointerImage& pointer = session.shape.image;
        DrawModePreview(session.display, session.videoMode, pointer);
        DrawModeTestArea(session.display, session.videoMode, pointer);
    }
    session.mouse.MouseShow();
}

void CycleVideoMode(EditorSession& session) {
    session.videoMode = NextVideoMode(session.videoMode);
    session.videoModeNamed = true;
    DrawVideoModeView(session);
    ShowVideoModeName(session);
}

void ShowVideoModeName(EditorSession& session) {
    if (!session.videoModeNamed) {
        return;
    }
    std::string name(InfoOf(session.videoMode).name);
    name.resize(80 - kVideoModeNameColumn, ' ');
    session.display.Locate(30, kVideoModeNameColumn);
    session.display.PrintText(name, false);
}

}  // namespace glyph
