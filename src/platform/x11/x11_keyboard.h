// The X keyboard through xkbcommon: the server's keymap, the state of its modifiers,
// and the compose table, which is read only once text is typed.
#pragma once

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <string>

#include "platform/physical_keys.h"

namespace glyph {

// One key press read: the physical key with its modifiers, and the text it types.
struct X11KeyPress {
    KeyPress press;
    std::string text;  // UTF-8, "" when the key types nothing (or a compose goes on)
};

class X11Keyboard {
  public:
    X11Keyboard() = default;
    ~X11Keyboard();
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    // Reads the core keyboard's keymap; false when the server lacks the XKB extension.
    bool Open(xcb_connection_t* connection);
    // The keymap changed (another layout): read it again.
    void Reload();
    [[nodiscard]] uint8_t EventBase() const { return eventBase_; }
    // A press of keycode; `composing` reads compose sequences (dead keys) into the
    // text, loading the table on first use.
    X11KeyPress Press(xcb_keycode_t keycode, bool repeat, bool composing);
    // The modifiers and locks as the server reports them.
    void UpdateModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, int32_t group);
    [[nodiscard]] bool ShiftHeld() const;

  private:
    [[nodiscard]] bool Active(const char* modifier) const;
    void LoadCompose();
    std::string Compose(xcb_keycode_t keycode, std::string text);

    xcb_connection_t* connection_ = nullptr;
    int32_t deviceId_ = -1;
    uint8_t eventBase_ = 0;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    bool composeTried_ = false;
    xkb_compose_table* composeTable_ = nullptr;
    xkb_compose_state* compose_ = nullptr;
};

}  // namespace glyph
