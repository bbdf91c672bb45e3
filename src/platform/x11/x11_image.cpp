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

// The band's size: a few dozen rows of a window of any width, each request small.
constexpr size_t kBand_bytes = 256 * 1024;
constexpr size_t kSharedFrom_bytes = 64 * 1024;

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
    if (unread_) {
        std::free(xcb_get_input_focus_reply(connection_, *unread_, nullptr));
        unread_.reset();
    }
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
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_shm_attach_checked(connection_, segment, static_cast<uint32_t>(id), 0));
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

void X11Image::Resize(int width) {
    width = std::max(width, 1);
    if (width == width_) {
        return;
    }
    Release();
    width_ = width;
    bandRows_ = std::max(1, static_cast<int>(kBand_bytes / (static_cast<size_t>(width) * 4)));
    const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(bandRows_);
    if (sharedPossible_ && AttachShared(pixels * sizeof(uint32_t))) {
        return;
    }
    sharedPossible_ = false;
    local_.assign(pixels, 0u);
}

std::span<uint32_t> X11Image::Row(int row) {
    if (unread_) {
        std::free(xcb_get_input_focus_reply(connection_, *unread_, nullptr));
        unread_.reset();
    }
    uint32_t* base = shared_ != nullptr ? shared_ : local_.data();
    return {base + static_cast<size_t>(row) * static_cast<size_t>(width_),
            static_cast<size_t>(width_)};
}

void X11Image::Put(xcb_drawable_t drawable, xcb_gcontext_t context, int x, int windowY, int width,
                   int rows) {
    x = std::clamp(x, 0, width_);
    width = std::min(width, width_ - x);
    rows = std::min(rows, bandRows_);
    if (width <= 0 || rows <= 0) {
        return;
    }
    // A small area (the pointer's square, a cell) costs less copied into the request
    // than shared: a shared put must be answered before the band is written again,
    // and that answer would wake the idle program once more for every pointer move.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(rows) * 4;
    if (segment_ != 0 && bytes >= kSharedFrom_bytes) {
        xcb_shm_put_image(connection_, drawable, context, static_cast<uint16_t>(width_),
                          static_cast<uint16_t>(bandRows_), static_cast<uint16_t>(x), 0,
                          static_cast<uint16_t>(width), static_cast<uint16_t>(rows),
                          static_cast<int16_t>(x), static_cast<int16_t>(windowY), depth_,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
        // The server reads the segment when it handles the put; the band is written
        // again only after the answer to a request sent behind it.
        unread_ = xcb_get_input_focus(connection_);
        return;
    }
    // A request holds at most the server's maximum length (in 4-byte units); a band is
    // far smaller.
    std::vector<uint32_t> sent(static_cast<size_t>(width) * static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const std::span<uint32_t> source = Row(row);
        std::copy_n(source.begin() + x, width, sent.begin() + static_cast<ptrdiff_t>(row) * width);
    }
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, context,
                  static_cast<uint16_t>(width), static_cast<uint16_t>(rows),
                  static_cast<int16_t>(x), static_cast<int16_t>(windowY), 0, depth_,
                  static_cast<uint32_t>(sent.size() * sizeof(uint32_t)),
                  reinterpret_cast<const uint8_t*>(sent.data()));
}

}  // namespace glyph
