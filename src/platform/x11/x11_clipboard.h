// The CLIPBOARD selection: the program's copied text served to whoever pastes it,
// and another owner's text asked for when the program pastes.
#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/x11_window.h"

namespace glyph {

class X11Clipboard {
  public:
    X11Clipboard(xcb_connection_t* connection, const X11Atoms& atoms, xcb_window_t window)
        : connection_(connection), atoms_(atoms), window_(window) {}

    bool Copy(std::string_view text, xcb_timestamp_t time);
    // Asks the owner for its text and waits for the answer, at most timeout_ms;
    // `other` handles the events that arrive meanwhile.
    std::optional<std::string> Paste(int timeout_ms,
                                     const std::function<void(xcb_generic_event_t*)>& other);
    // The selection events; true when the event was one.
    bool Handle(const xcb_generic_event_t* event);

  private:
    void Answer(const xcb_selection_request_event_t& request);

    xcb_connection_t* connection_;
    const X11Atoms& atoms_;
    xcb_window_t window_;
    std::optional<std::string> owned_;  // the text while the program owns the selection
};

}  // namespace glyph
