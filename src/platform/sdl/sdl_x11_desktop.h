// What only the X server can tell about the desktop: whether a window manager will
// make a window fullscreen, and how big a frame it puts around one.
#pragma once

#include <SDL.h>

#include "platform/backend.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyph {

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// True unless the window is on an X server whose window manager does not announce
// fullscreen support (or where no window manager runs at all). Elsewhere SDL's own
// fullscreen is trusted.
bool DesktopHandlesFullscreen(SDL_Window* window);

// The frame the window manager will put around the window, asked for while the
// window is still hidden. No window manager means no frame. Nothing when it cannot
// be known: not X11, or the window manager did not answer within timeout_ms.
std::optional<FrameExtents> RequestFrameExtents(SDL_Window* window, int timeout_ms);

// The keys (those that type, Esc and Enter) the X server says are down now, so that a
// key held as the window appears or takes the focus is not taken for a press: the
// server's auto-repeat of it would otherwise arrive as one. Empty off X11.
std::vector<SDL_Scancode> KeysHeldNow(SDL_Window* window);

// Replaces Xlib's default error handler, which ends the process with status 1 on any
// protocol error, also one that arrives late on the connection SDL keeps for waking
// its event wait and reads only when it closes it. A request about a window that no longer exists
// is a race without consequence (SDL wakes a wait on a window destroyed a moment before) and is
// ignored; any other error is one line on standard error, and the editor goes on.
void SurviveXErrors();

// Replaces Xlib's handler for a lost connection (the X server ended, the connection
// dropped), which exits with status 1 at once, with one that writes a line on standard
// error, lets the handler given to KeepWorkOnXConnectionLoss keep the user's work and
// give the status, and ends the process. Set before SDL opens its connections, it
// covers every one of them: Xlib's per-connection exit handler could reach only the
// connection SDL hands out, not the one it keeps for waking its event wait.
void EndCleanlyOnXConnectionLoss();

// Who is called when the connection is lost; nullptr for nobody (the status is then
// 1). Xlib's handler takes no argument of the program's, so this is the process's one
// slot for it, held by the window backend while it has a handler.
void KeepWorkOnXConnectionLoss(DisplayLossHandler* handler);

// What the error handler does with one error: true when it is reported, with the
// line it writes.
struct XErrorVerdict {
    bool report = false;
    std::string line;
};
XErrorVerdict JudgeXError(int errorCode, int requestCode, std::string_view description);

}  // namespace glyph
