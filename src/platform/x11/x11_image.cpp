// The window's pixels and how they reach the X server.
#include "platform/x11/x11_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace glyph {

namespace {

// One 8-bit channel moved to where its mask puts it (masks of up to 8 bits).
uint32_t Place(uint32_t channel, uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const uint32_t scaled = bits >= 8 ? channel << (bits - 8) : channel >> (8 - bits);
    return (scaled << shift) & mask;
}

bool ServerSharesMemory(xcb_connection_t* connection) {
    // A display reached through the network cannot attach the program's memory;
    // the extension answers then, but every attach fails, which Put must not wait on.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || (display[0] != ':' && std::strncmp(display, "unix:", 5) != 0)) {
        return false;
    }
    xcb_shm_query_version_reply_t* reply =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    const bool present = reply != nullptr;
    std::free(reply);
    return present;
}

}  // namespace

uint32_t PixelOf(const PixelFormat& format, uint32_t rgb) {
    return Place((rgb >> 16) & 0xFF, format.redMask) | Place((rgb >> 8) & 0xFF, format.greenMask) |
           Place(rgb & 0xFF, format.blueMask);
}

X11Image::X11Image(xcb_connection_t* connection, uint8_t depth)
    : connection_(connection), depth_(depth), sharedPossible_(ServerSharesMemory(connection)) {}

X11Image::~X11Image() {
    Release();
}

void X11Image::Release() {
    if (segment_ != 0) {
        xcb_shm_detach(connection_, segment_);
        segment_ = 0;
    }
    if (shared_ != nullptr) {
        shmdt(shared_);
        shared_ = nullptr;
    }
    local_.clear();
    local_.shrink_to_fit();
}

bool X11Image::AttachShared(size_t bytes) {
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        return false;
    }
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    const uint32_t segment = xcb_generate_id(connection_);
    xcb_generic_error_t* error =
        xcb_request_check(connection_, xcb_shm_attach_checked(connection_, segment,
                                                              static_cast<uint32_t>(id), 0));
    // Marked for removal at once: the segment then goes with the last process
    // attached to it, also when this one is killed.
    shmctl(id, IPC_RMID, nullptr);
    if (error != nullptr) {
        std::free(error);
        shmdt(memory);
        return false;
    }
    segment_ = segment;
    shared_ = static_cast<uint32_t*>(memory);
    return true;
}

bool X11Image::Resize(int width, int height) {
    if (width == width_ && height == height_ && (shared_ != nullptr || !local_.empty())) {
        std::fill_n(shared_ != nullptr ? shared_ : local_.data(),
                    static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
        return true;
    }
    Release();
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (sharedPossible_ && AttachShared(pixels * sizeof(uint32_t))) {
        std::fill_n(shared_, pixels, 0u);
        return true;
    }
    sharedPossible_ = false;
    local_.assign(pixels, 0u);
    return true;
}

std::span<uint32_t> X11Image::Row(int y) {
    uint32_t* base = shared_ != nullptr ? shared_ : local_.data();
    return {base + static_cast<size_t>(y) * static_cast<size_t>(width_),
            static_cast<size_t>(width_)};
}

void X11Image::Put(xcb_drawable_t drawable, xcb_gcontext_t context, int x, int y, int width,
                   int height) {
    x = std::clamp(x, 0, width_);
    y = std::clamp(y, 0, height_);
    width = std::min(width, width_ - x);
    height = std::min(height, height_ - y);
    if (width <= 0 || height <= 0) {
        return;
    }
    if (segment_ != 0) {
        xcb_shm_put_image(connection_, drawable, context, static_cast<uint16_t>(width_),
                          static_cast<uint16_t>(height_), static_cast<uint16_t>(x),
                          static_cast<uint16_t>(y), static_cast<uint16_t>(width),
                          static_cast<uint16_t>(height), static_cast<int16_t>(x),
                          static_cast<int16_t>(y), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                          segment_, 0);
        return;
    }
    // A request holds at most the server's maximum length (in 4-byte units), so a big
    // rectangle goes as bands of whole rows.
    const size_t limit_bytes = static_cast<size_t>(xcb_get_maximum_request_length(connection_)) * 4;
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
    const int bandRows =
        std::max(1, static_cast<int>((limit_bytes - 64) / std::max<size_t>(rowBytes, 1)));
    std::vector<uint32_t> band;
    for (int top = y; top < y + height; top += bandRows) {
        const int rows = std::min(bandRows, y + height - top);
        band.resize(static_cast<size_t>(width) * static_cast<size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            const std::span<uint32_t> source = Row(top + row);
            std::copy_n(source.begin() + x, width,
                        band.begin() + static_cast<ptrdiff_t>(row) * width);
        }
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, context,
                      static_cast<uint16_t>(width), static_cast<uint16_t>(rows),
                      static_cast<int16_t>(x), static_cast<int16_t>(top), 0, depth_,
                      static_cast<uint32_t>(band.size() * sizeof(uint32_t)),
                      reinterpret_cast<const uint8_t*>(band.data()));
    }
}

}  // namespace glyph
