// The window's pixels on the client side, and their way to the X server: a shared
// memory segment the server reads in place (MIT-SHM), or the pixels sent in requests
// where the server cannot share memory with the program (a remote display).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace glyph {

// Where the server's pixels keep their colours, read from the visual's masks.
struct PixelFormat {
    uint32_t redMask = 0xFF0000;
    uint32_t greenMask = 0x00FF00;
    uint32_t blueMask = 0x0000FF;
};

// One colour (0xRRGGBB) as a pixel of the format.
uint32_t PixelOf(const PixelFormat& format, uint32_t rgb);

// A band of whole window rows, filled by the caller and sent, band after band: the
// whole window never needs a client-side copy, so a frame costs the program a band's
// memory rather than the window's (1.2 MB at 640 x 480, 4.9 MB at scale 2).
class X11Image {
  public:
    X11Image(xcb_connection_t* connection, uint8_t depth);
    ~X11Image();
    X11Image(const X11Image&) = delete;
    X11Image& operator=(const X11Image&) = delete;

    // Makes the band as wide as a window of `width` pixels.
    void Resize(int width);
    // How many rows a band holds.
    [[nodiscard]] int BandRows() const { return bandRows_; }
    // Row `row` of the band, once the server has read what was sent from it before.
    [[nodiscard]] std::span<uint32_t> Row(int row);
    // Sends columns x to x + width of the band's first `rows` rows to the window's
    // rows from windowY on.
    void Put(xcb_drawable_t drawable, xcb_gcontext_t context, int x, int windowY, int width,
             int rows);
    [[nodiscard]] bool Shared() const { return segment_ != 0; }

  private:
    bool AttachShared(size_t bytes);
    void Release();

    xcb_connection_t* connection_;
    uint8_t depth_;
    bool sharedPossible_;
    int width_ = 0;
    int bandRows_ = 0;
    uint32_t segment_ = 0;  // the server's name for the shared segment, 0 for none
    uint32_t* shared_ = nullptr;
    std::vector<uint32_t> local_;  // the band when nothing is shared
    // A request sent after the last shared put: its reply means the server has read it.
    std::optional<xcb_get_input_focus_cookie_t> unread_;
};

}  // namespace glyph
