// The program's one X window and what the desktop is told about it: its place and
// size, class, title, icon, the close button, and full screen.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace glyph {

// The atoms the window and the clipboard use, interned together in one round trip.
enum class Atom {
    WmProtocols,
    WmDeleteWindow,
    NetWmName,
    NetWmIconName,
    NetWmIcon,
    NetWmPid,
    NetWmState,
    NetWmStateFullscreen,
    NetSupported,
    NetSupportingWmCheck,
    NetWorkarea,
    Utf8String,
    Clipboard,
    Targets,
    PasteProperty,
    Count
};

class X11Atoms {
  public:
    explicit X11Atoms(xcb_connection_t* connection);
    [[nodiscard]] xcb_atom_t operator[](Atom atom) const {
        return atoms_[static_cast<size_t>(atom)];
    }

  private:
    std::array<xcb_atom_t, static_cast<size_t>(Atom::Count)> atoms_{};
};

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class X11Window {
  public:
    X11Window(xcb_connection_t* connection, xcb_screen_t* screen, const X11Atoms& atoms);
    ~X11Window();
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    [[nodiscard]] xcb_window_t Id() const { return window_; }
    [[nodiscard]] xcb_gcontext_t Context() const { return context_; }
    // The size the window was made with; the server reports any later one.
    [[nodiscard]] const WindowGeometry& Created() const { return created_; }
    void SetTitle(std::string_view utf8);
    void Map();
    // Alt+Enter's switch: through the window manager where one offers full screen,
    // else by covering the screen, as only a window manager would move the window.
    void SetFullscreen(bool on);
    [[nodiscard]] bool Fullscreen() const { return fullscreen_; }

  private:
    [[nodiscard]] bool WindowManagerOffersFullscreen() const;

    xcb_connection_t* connection_;
    xcb_screen_t* screen_;
    const X11Atoms& atoms_;
    xcb_window_t window_ = 0;
    xcb_gcontext_t context_ = 0;
    xcb_cursor_t invisibleCursor_ = 0;
    WindowGeometry created_;
    bool fullscreen_ = false;
    bool covering_ = false;
    WindowGeometry windowed_;
};

}  // namespace glyph
