// The window's pixels on the client side, and their way to the X server: a shared
// memory segment the server reads in place (MIT-SHM), or the pixels sent in requests
// where the server cannot share memory with the program (a remote display).
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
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

class X11Image {
  public:
    X11Image(xcb_connection_t* connection, uint8_t depth);
    ~X11Image();
    X11Image(const X11Image&) = delete;
    X11Image& operator=(const X11Image&) = delete;

    // Makes room for a window of width x height pixels, all black; false when no
    // memory could be had. Keeps the buffer when the size is the same.
    bool Resize(int width, int height);
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    // The row of 32-bit pixels at y.
    [[nodiscard]] std::span<uint32_t> Row(int y);
    // Sends the rectangle to the window's drawable.
    void Put(xcb_drawable_t drawable, xcb_gcontext_t context, int x, int y, int width,
             int height);
    [[nodiscard]] bool Shared() const { return segment_ != 0; }

  private:
    bool AttachShared(size_t bytes);
    void Release();

    xcb_connection_t* connection_;
    uint8_t depth_;
    bool sharedPossible_;
    int width_ = 0;
    int height_ = 0;
    uint32_t segment_ = 0;  // the server's name for the shared segment, 0 for none
    uint32_t* shared_ = nullptr;
    std::vector<uint32_t> local_;  // the pixels when nothing is shared
};

}  // namespace glyph
