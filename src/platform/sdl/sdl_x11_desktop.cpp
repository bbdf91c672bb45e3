// Reads the window manager's announcements (the EWMH root window properties) through
// the X connection SDL opened. SDL knows them too but does not tell.
#include "platform/sdl/sdl_x11_desktop.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <vector>

namespace glyph {

namespace {

std::atomic<DisplayLossHandler*>& XConnectionLossHandler() {
    static std::atomic<DisplayLossHandler*> handler = nullptr;
    return handler;
}

}  // namespace

void KeepWorkOnXConnectionLoss(DisplayLossHandler* handler) {
    XConnectionLossHandler().store(handler);
}

XErrorVerdict JudgeXError(int errorCode, int requestCode, std::string_view description) {
    // BadWindow is error 3 in the core protocol.
    constexpr int kBadWindow = 3;
    if (errorCode == kBadWindow) {
        return {};
    }
    return {true, "glyphmonger: X error (" + std::string(description) + ") in request " +
                      std::to_string(requestCode) + ", ignored\n"};
}

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

int HandleXError(Display* display, XErrorEvent* error) {
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    const XErrorVerdict verdict = JudgeXError(error->error_code, error->request_code, text);
    if (verdict.report) {
        std::fputs(verdict.line.c_str(), stderr);
    }
    return 0;
}

// Xlib calls this in the ordinary course of the thread that met the loss, not inside
// a signal, so keeping the image may allocate and write files like any other code; it
// only must not use the dead connection, which the handler never sees. The first
// thread to get here ends the process; another one that meets the loss meanwhile (the
// signal watcher waking SDL's event wait, say) waits for that end instead of writing
// the image a second time or exiting with Xlib's status.
int HandleXConnectionLoss(Display*) {
    static std::atomic<bool> ending = false;
    if (ending.exchange(true)) {
        while (true) {
            pause();
        }
    }
    std::fputs("glyphmonger: the connection to the X server was lost\n", stderr);
    std::fflush(stderr);
    int status = 1;
    if (DisplayLossHandler* handler = XConnectionLossHandler().load()) {
        try {
            status = handler->OnDisplayLost();
        } catch (...) {
            // Nothing may unwind into Xlib. The program's handler answers its own
            // failures, so this is only the last guard.
        }
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Not exit(): the static destructors and atexit handlers of SDL and the rest would
    // run while other threads still use them, and some would talk to the X server.
    _exit(status);
}

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<X11Window> X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return X11Window{info.info.x11.display, info.info.x11.window};
}

// A property of 32-bit items (atoms, windows, cardinals); empty when it is not set.
std::vector<long> ReadLongs(Display* display, Window window, const char* name, Atom type) {
    const Atom property = XInternAtom(display, name, True);
    if (property == None) {
        return {};
    }
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands 32-bit items over as longs, whatever the size of a long.
        const long* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

// A window manager that follows the desktop conventions names its check window on the
// root window; without one, nobody frames, moves or fullscreens windows.
bool WindowManagerRuns(Display* display) {
    return !ReadLongs(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
                .empty();
}

bool WindowManagerSupports(Display* display, const char* hint) {
    const Atom wanted = XInternAtom(display, hint, True);
    if (wanted == None) {
        return false;
    }
    for (long atom : ReadLongs(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM)) {
        if (static_cast<Atom>(atom) == wanted) {
            return true;
        }
    }
    return false;
}

std::optional<FrameExtents> ReadFrameExtents(const X11Window& x11) {
    const std::vector<long> sides =
        ReadLongs(x11.display, x11.window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (sides.size() != 4) {
        return std::nullopt;
    }
    return FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                        static_cast<int>(sides[2]), static_cast<int>(sides[3])};
}

}  // namespace

bool DesktopHandlesFullscreen(SDL_Window* window) {
    const std::optional<X11Window> x11 = X11WindowOf(window);
    if (!x11) {
        return true;
    }
    return WindowManagerRuns(x11->display) &&
           WindowManagerSupports(x11->display, "_NET_WM_STATE_FULLSCREEN");
}

std::optional<FrameExtents> RequestFrameExtents(SDL_Window* window, int timeout_ms) {
    const std::optional<X11Window> x11 = X11WindowOf(window);
    if (!x11) {
        return std::nullopt;
    }
    if (!WindowManagerRuns(x11->display)) {
        return FrameExtents{};
    }
    if (std::optional<FrameExtents> known = ReadFrameExtents(*x11)) {
        return known;
    }
    if (!WindowManagerSupports(x11->display, "_NET_REQUEST_FRAME_EXTENTS")) {
        return std::nullopt;
    }
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x11->window;
    request.xclient.message_type = XInternAtom(x11->display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(x11->display, DefaultRootWindow(x11->display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &request);
    XFlush(x11->display);
    // The answer is a property on the window. Reading it again, rather than waiting
    // for its change event, leaves SDL's own event stream untouched.
    const Uint32 start = SDL_GetTicks();
    while (true) {
        if (std::optional<FrameExtents> answered = ReadFrameExtents(*x11)) {
            return answered;
        }
        if (SDL_GetTicks() - start >= static_cast<Uint32>(timeout_ms)) {
            return std::nullopt;
        }
        SDL_Delay(1);
    }
}

void SurviveXErrors() {
    XSetErrorHandler(HandleXError);
}

void EndCleanlyOnXConnectionLoss() {
    XSetIOErrorHandler(HandleXConnectionLoss);
}

std::vector<SDL_Scancode> KeysHeldNow(SDL_Window* window) {
    const std::optional<X11Window> x11 = X11WindowOf(window);
    if (!x11) {
        return {};
    }
    char keys[32] = {};
    XQueryKeymap(x11->display, keys);
    std::vector<SDL_Scancode> held;
    for (int keycode = 8; keycode < 256; ++keycode) {
        if ((keys[keycode / 8] & (1 << (keycode % 8))) == 0) {
            continue;
        }
        const KeySym symbol =
            XkbKeycodeToKeysym(x11->display, static_cast<KeyCode>(keycode), 0, 0);
        // The keys that type or end something: the printable ones, whose X symbols are
        // SDL's key codes, Esc and Enter.
        SDL_Keycode key = SDLK_UNKNOWN;
        if (symbol >= 0x20 && symbol <= 0x7e) {
            key = static_cast<SDL_Keycode>(symbol);
        } else if (symbol == XK_Escape) {
            key = SDLK_ESCAPE;
        } else if (symbol == XK_Return || symbol == XK_KP_Enter) {
            key = symbol == XK_Return ? SDLK_RETURN : SDLK_KP_ENTER;
        }
        const SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
        if (key != SDLK_UNKNOWN && scancode != SDL_SCANCODE_UNKNOWN) {
            held.push_back(scancode);
        }
    }
    return held;
}

#else

std::vector<SDL_Scancode> KeysHeldNow(SDL_Window*) {
    return {};
}

void SurviveXErrors() {}

void EndCleanlyOnXConnectionLoss() {}

bool DesktopHandlesFullscreen(SDL_Window*) {
    return true;
}

std::optional<FrameExtents> RequestFrameExtents(SDL_Window*, int) {
    return std::nullopt;
}

#endif

}  // namespace glyph
