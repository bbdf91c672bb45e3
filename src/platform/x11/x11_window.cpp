// Creates the window the way a desktop expects to meet it, and switches full screen.
#include "platform/x11/x11_window.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/window_identity.h"
#include "platform/window_layout.h"

namespace glyph {

namespace {

// The atoms' names, in Atom's order.
constexpr std::array<std::string_view, static_cast<size_t>(Atom::Count)> kAtomNames{
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "_NET_WM_NAME",
    "_NET_WM_ICON_NAME",
    "_NET_WM_ICON",
    "_NET_WM_PID",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WORKAREA",
    "UTF8_STRING",
    "CLIPBOARD",
    "TARGETS",
    "GLYPHMONGER_PASTE",
};

// More than any window manager's borders and title bar take: a scale that fits with
// this much room to spare fits with any frame.
constexpr int kLargestFrame = 100;

// 64 pixels: sharp at the sizes panels and switchers draw, small to hand over.
constexpr int kIconScale = 4;

// The 32-bit items of a property on a window; empty when it is not set.
std::vector<uint32_t> ReadCardinals(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    // The length 4096 counts 32-bit items, not bytes, so a longer property comes back cut to its
    // first 4096 items. The call waits for the server's answer, so each read costs a round trip.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr);
    std::vector<uint32_t> items;
    // An unset property answers with format 0, and one of another type with its real format but no
    // value; both end as an empty list. The value length is in bytes, hence the division: 16 bytes
    // are 4 items.
    if (reply != nullptr && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        items.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    // xcb allocates a reply with malloc and leaves it to the caller; freeing null, after a failed
    // request, does nothing.
    std::free(reply);
    return items;
}

// The count is in units of the format, not in bytes: 18 for the size hints at format 32, but the
// byte length for text at format 8. Any earlier value is replaced.
void SetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 xcb_atom_t type, uint8_t format, size_t count, const void* data) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, format,
                        static_cast<uint32_t>(count), data);
}

// WM_NORMAL_HINTS: where the program placed the window, and its smallest size.
void SetSizeHints(xcb_connection_t* connection, xcb_window_t window, const WindowGeometry& at) {
    constexpr uint32_t kUserPosition = 1;
    constexpr uint32_t kProgramSize = 8;
    constexpr uint32_t kMinimumSize = 16;
    // The property has a fixed length of 18 items. Those left at zero are ignored, because the
    // flags in the first item say which fields hold a value: 1 + 8 + 16 = 25 here.
    std::array<uint32_t, 18> hints{};
    hints[0] = kUserPosition | kProgramSize | kMinimumSize;
    hints[1] = static_cast<uint32_t>(at.x);
    hints[2] = static_cast<uint32_t>(at.y);
    hints[3] = static_cast<uint32_t>(at.width);
    hints[4] = static_cast<uint32_t>(at.height);
    hints[5] = kScreenWidth;
    hints[6] = kScreenHeight;
    SetProperty(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                hints.size(), hints.data());
}

}  // namespace

// All requests are sent before the first reply is awaited, so the waits overlap instead of adding
// up. The index ties the name, the cookie and the stored atom together, which is why the names
// must stand in the enum's order.
X11Atoms::X11Atoms(xcb_connection_t* connection) {
    std::array<xcb_intern_atom_cookie_t, static_cast<size_t>(Atom::Count)> cookies{};
    for (size_t i = 0; i < cookies.size(); ++i) {
        // The 0 asks the server to create a name it does not know yet, so an atom is valid even
        // when no other program has used it.
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(kAtomNames[i].size()),
                                     kAtomNames[i].data());
    }
    for (size_t i = 0; i < cookies.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        // A failed request leaves XCB_ATOM_NONE in the slot; no error is passed on.
        atoms_[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
}

// Places, creates and describes the window but does not show it: Map comes later, so that a window
// manager finds the properties already set. The atoms are kept by reference and the connection and
// screen by pointer, so all three must outlive this object.
X11Window::X11Window(xcb_connection_t* connection, xcb_screen_t* screen, const X11Atoms& atoms)
    : connection_(connection), screen_(screen), atoms_(atoms) {
    // The room is the desktop's usable area where a window manager names one.
    const std::vector<uint32_t> area =
        ReadCardinals(connection, screen->root, atoms[Atom::NetWorkarea], XCB_ATOM_CARDINAL);
    WindowGeometry usable{0, 0, screen->width_in_pixels, screen->height_in_pixels};
    // The property lists x, y, width and height for each desktop in turn; only the first four are
    // used. A missing, short or zero-sized area leaves the whole screen as the room.
    if (area.size() >= 4 && area[2] > 0 && area[3] > 0) {
        usable = {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                  static_cast<int>(area[3])};
    }
    // A window manager that follows the desktop conventions sets this property on the root window.
    // Without one no frame is expected, and no room is kept for it.
    const bool managed =
        !ReadCardinals(connection, screen->root, atoms[Atom::NetSupportingWmCheck], XCB_ATOM_WINDOW)
             .empty();
    const int frame = managed ? kLargestFrame : 0;
    const int scale = FirstWindowScale({usable.width, usable.height, frame, frame});
    // Centred in the usable area, whose own offset must be added: with x 60, width 1860 and a
    // scaled width of 1280, the window starts at 60 + 580 / 2 = 350.
    created_ = {usable.x + (usable.width - kScreenWidth * scale) / 2,
                usable.y + (usable.height - kScreenHeight * scale) / 2, kScreenWidth * scale,
                kScreenHeight * scale};

    // The driver's own pointer is drawn into the frame; the system's arrow never
    // shows over the window. An empty one-pixel mask makes a cursor of no pixels.
    const xcb_pixmap_t empty = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 1, empty, screen->root, 1, 1);
    invisibleCursor_ = xcb_generate_id(connection);
    xcb_create_cursor(connection, invisibleCursor_, empty, empty, 0, 0, 0, 0, 0, 0, 0, 0);
    // The pixmap's id may go at once: the cursor made from it stays valid without it.
    xcb_free_pixmap(connection, empty);

    window_ = xcb_generate_id(connection);
    constexpr uint32_t kEvents = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                                 XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_EXPOSURE |
                                 XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE |
                                 XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The server reads these values in the order of the mask's bits, lowest first: background,
    // events, cursor. A new attribute must go in at its bit's place, not simply at the end.
    const std::array<uint32_t, 3> values{screen->black_pixel, kEvents, invisibleCursor_};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root,
                      static_cast<int16_t>(created_.x), static_cast<int16_t>(created_.y),
                      static_cast<uint16_t>(created_.width), static_cast<uint16_t>(created_.height),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_CURSOR, values.data());
    context_ = xcb_generate_id(connection);
    // With graphics exposures on, every area copied through this context would bring back an event
    // of its own.
    const uint32_t noExposures = 0;
    xcb_create_gc(connection, context_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);

    SetSizeHints(connection, window_, created_);
    // WM_CLASS is the instance and the class, each ended by a NUL.
    const std::string windowClass = std::string(kWindowClass) + '\0' + kWindowClass + '\0';
    // The size counts both NULs, since they are characters of the string; a length taken with
    // strlen would stop after the instance.
    SetProperty(connection, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, windowClass.size(),
                windowClass.data());
    // Naming this protocol makes the close button send the program a message; otherwise a window
    // manager may simply cut the connection.
    const xcb_atom_t closeRequest = atoms[Atom::WmDeleteWindow];
    SetProperty(connection, window_, atoms[Atom::WmProtocols], XCB_ATOM_ATOM, 32, 1, &closeRequest);
    // A process id means something only on its own machine, so the host name is set beside it.
    const uint32_t pid = static_cast<uint32_t>(getpid());
    SetProperty(connection, window_, atoms[Atom::NetWmPid], XCB_ATOM_CARDINAL, 32, 1, &pid);
    // The array starts zeroed and gethostname is given one byte less, so strlen finds an end even
    // if the name was cut. On failure the property stays unset.
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) == 0) {
        SetProperty(connection, window_, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                    std::strlen(host.data()), host.data());
    }
    std::vector<uint32_t> icon = IconPixels(kIconScale);
    const auto side = static_cast<uint32_t>(16 * kIconScale);
    // The icon format puts width and height before the pixels. Here 64 and 64 come first, so
    // readers take the next 64 * 64 = 4096 items as the picture.
    icon.insert(icon.begin(), {side, side});
    SetProperty(connection, window_, atoms[Atom::NetWmIcon], XCB_ATOM_CARDINAL, 32, icon.size(),
                icon.data());
}

// Needs the connection still open. xcb only queues requests, so the flush is what sends these off.
X11Window::~X11Window() {
    xcb_free_gc(connection_, context_);
    xcb_destroy_window(connection_, window_);
    xcb_free_cursor(connection_, invisibleCursor_);
    xcb_flush(connection_);
}

// The length is passed along, so the text needs no closing NUL. Nothing is flushed here; the new
// title may wait in xcb's queue until something else flushes it.
void X11Window::SetTitle(std::string_view utf8) {
    // Both names: the desktop's UTF-8 one, and the old one that tools still read,
    // given as UTF-8 too (as Xlib's own title call does in a UTF-8 locale).
    for (const Atom name : {Atom::NetWmName, Atom::NetWmIconName}) {
        SetProperty(connection_, window_, atoms_[name], atoms_[Atom::Utf8String], 8, utf8.size(),
                    utf8.data());
    }
    SetProperty(connection_, window_, XCB_ATOM_WM_NAME, atoms_[Atom::Utf8String], 8, utf8.size(),
                utf8.data());
}

void X11Window::Map() {
    xcb_map_window(connection_, window_);
}

// Asks afresh at each call, so a window manager started or replaced meanwhile is noticed. It costs
// up to two round trips, only one when no window manager is announced.
bool X11Window::WindowManagerOffersFullscreen() const {
    if (ReadCardinals(connection_, screen_->root, atoms_[Atom::NetSupportingWmCheck],
                      XCB_ATOM_WINDOW)
            .empty()) {
        return false;
    }
    const std::vector<uint32_t> supported =
        ReadCardinals(connection_, screen_->root, atoms_[Atom::NetSupported], XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atoms_[Atom::NetWmStateFullscreen]) !=
           supported.end();
}

// Full screen has two routes, and covering_ remembers which one was taken in, so that the way out
// undoes the same one.
void X11Window::SetFullscreen(bool on) {
    if (on == fullscreen_) {
        return;
    }
    // Records what was asked for, not what the window manager then did; no answer is awaited.
    fullscreen_ = on;
    if (on && !WindowManagerOffersFullscreen()) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr);
        if (geometry != nullptr) {
            // Read at the moment of the switch because the window may have moved or grown since it
            // was created.
            windowed_ = {geometry->x, geometry->y, geometry->width, geometry->height};
            std::free(geometry);
        }
        covering_ = true;
        // Values follow the bit order of the mask below: x, y, width, height, stacking. Above
        // without a named sibling means the top of the whole stack.
        const std::array<uint32_t, 5> cover{0, 0, screen_->width_in_pixels,
                                            screen_->height_in_pixels, XCB_STACK_MODE_ABOVE};
        xcb_configure_window(connection_, window_,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                             cover.data());
        return;
    }
    // Decided by the flag and not by asking again: a window manager that appeared meanwhile knows
    // nothing of this covering and could not undo it.
    if (!on && covering_) {
        covering_ = false;
        // A negative position survives the cast: -10 becomes 0xFFFFFFF6, which the server reads as
        // -10 again.
        const std::array<uint32_t, 4> back{
            static_cast<uint32_t>(windowed_.x), static_cast<uint32_t>(windowed_.y),
            static_cast<uint32_t>(windowed_.width), static_cast<uint32_t>(windowed_.height)};
        xcb_configure_window(connection_, window_,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             back.data());
        return;
    }
    // The window manager's own switch: a request to the root window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = atoms_[Atom::NetWmState];
    // Item 2 stays zero from the initialiser, meaning that no second state changes along with this
    // one.
    message.data.data32[0] = on ? 1 : 0;  // add, remove
    message.data.data32[1] = atoms_[Atom::NetWmStateFullscreen];
    message.data.data32[3] = 1;  // asked for by an application
    // A window manager listens on the root with the redirect mask, so this mask is what brings the
    // message to it. The event is exactly the 32 bytes that xcb reads from the pointer.
    xcb_send_event(connection_, 0, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace glyph
