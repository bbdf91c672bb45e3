// Key events as physical keys and typed text, with the server's own keymap.
#include "platform/x11/x11_keyboard.h"

#include <xkbcommon/xkbcommon-x11.h>
#include "platform/x11/xkb_protocol.h"

#include <algorithm>
#include <cstdlib>

#include "platform/x11/x11_key_translation.h"

namespace glyph {

namespace {

// The locale whose compose table applies, as the C library would choose it.
const char* ComposeLocale() {
    // The first variable that is set and not empty wins: with LC_ALL empty, LC_CTYPE unset and
    // LANG=de_DE.UTF-8, the result is de_DE.UTF-8.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

}  // namespace

// The unref functions accept null, so a keyboard whose Open stopped halfway can be destroyed too.
X11Keyboard::~X11Keyboard() {
    xkb_compose_state_unref(compose_);
    xkb_compose_table_unref(composeTable_);
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

// The extension must be set up before the device, keymap and event requests, which all rely on it.
// On false there is no usable state, and Press must not be called.
bool X11Keyboard::Open(xcb_connection_t* connection) {
    connection_ = connection;
    if (xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &eventBase_, nullptr) == 0) {
        return false;
    }
    deviceId_ = xkb_x11_get_core_keyboard_device_id(connection);
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (deviceId_ < 0 || context_ == nullptr) {
        return false;
    }
    // Held keys then repeat as presses without releases between them, so a repeat can
    // be told from a fresh press.
    constexpr uint32_t kDetectableRepeat = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // The reply is waited for and thrown away; only the setting matters. The flag is passed twice,
    // as the bit to change and as its new value.
    std::free(xcb_xkb_per_client_flags_reply(
        connection,
        xcb_xkb_per_client_flags(connection, static_cast<xcb_xkb_device_spec_t>(deviceId_),
                                 kDetectableRepeat, kDetectableRepeat, 0, 0, 0),
        nullptr));
    // The first two events report that the keymap has changed, the third carries the modifiers and
    // group that UpdateModifiers takes.
    constexpr uint16_t kEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY |
                                 XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    constexpr uint16_t kMapParts =
        XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
        XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
        XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    xcb_xkb_select_events(connection, static_cast<xcb_xkb_device_spec_t>(deviceId_), kEvents, 0,
                          kEvents, kMapParts, kMapParts, nullptr);
    // Read after the events are selected, so a keymap change in between is still reported.
    Reload();
    return state_ != nullptr;
}

// Builds the new keymap and state before letting go of the old ones, so a failed reload leaves the
// previous pair in use.
void X11Keyboard::Reload() {
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context_, connection_, deviceId_,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS);
    // The state is read from the device, so modifiers held or locked at this moment carry over.
    xkb_state* state =
        keymap != nullptr ? xkb_x11_state_new_from_device(keymap, connection_, deviceId_) : nullptr;
    if (state == nullptr) {
        xkb_keymap_unref(keymap);
        return;
    }
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = state;
}

// The server tracks the modifiers and its masks are taken over whole. The group goes in as the
// locked layout with the other two at 0, so it alone decides the layout.
void X11Keyboard::UpdateModifiers(uint32_t depressed, uint32_t latched, uint32_t locked,
                                  int32_t group) {
    xkb_state_update_mask(state_, depressed, latched, locked, 0, 0,
                          static_cast<xkb_layout_index_t>(group));
}

bool X11Keyboard::Active(const char* modifier) const {
    // A modifier the keymap lacks gives -1, which counts as not active. Effective covers held,
    // latched and locked, so Num Lock is seen after its key is released.
    return xkb_state_mod_name_is_active(state_, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}

// Unlike Press, this can be asked while no keymap is loaded.
bool X11Keyboard::ShiftHeld() const {
    return state_ != nullptr && Active(XKB_MOD_NAME_SHIFT);
}

X11KeyPress X11Keyboard::Press(xcb_keycode_t keycode, bool repeat, bool composing) {
    // The key's symbol without Shift names it, as a keycap does.
    const xkb_layout_index_t layout = xkb_state_key_get_layout(state_, keycode);
    const xkb_keysym_t* symbols = nullptr;
    // Level 0 is the unshifted one: on a US layout Shift+1 still names the key 1, while the text
    // below becomes `!`.
    const int count = xkb_keymap_key_get_syms_by_level(keymap_, keycode, layout, 0, &symbols);
    X11KeyPress read;
    read.press = PressOfSymbol(count > 0 ? symbols[0] : XKB_KEY_NoSymbol);
    // The modifiers come after PressOfSymbol, whose result replaces the whole press.
    read.press.alt = Active(XKB_MOD_NAME_ALT);
    read.press.ctrl = Active(XKB_MOD_NAME_CTRL);
    read.press.shift = Active(XKB_MOD_NAME_SHIFT);
    read.press.numLock = Active(XKB_MOD_NAME_NUM);
    read.press.repeat = repeat;
    // The first call only measures, without the closing NUL. The second writes that NUL too, so é
    // (2 bytes) needs a buffer of 3, cut back to 2.
    const int length = xkb_state_key_get_utf8(state_, keycode, nullptr, 0);
    if (length > 0) {
        read.text.resize(static_cast<size_t>(length) + 1);
        xkb_state_key_get_utf8(state_, keycode, read.text.data(), read.text.size());
        read.text.resize(static_cast<size_t>(length));
    }
    // Without composing, the key is not fed to the compose state, and a sequence already begun
    // stays as it was.
    if (composing) {
        read.text = Compose(keycode, std::move(read.text));
    }
    return read;
}

void X11Keyboard::LoadCompose() {
    // Set before loading, so a locale without a table is tried once and not again at each key.
    composeTried_ = true;
    composeTable_ =
        xkb_compose_table_new_from_locale(context_, ComposeLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (composeTable_ != nullptr) {
        compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
    }
}

std::string X11Keyboard::Compose(xcb_keycode_t keycode, std::string text) {
    if (!composeTried_) {
        LoadCompose();
    }
    if (compose_ == nullptr) {
        return text;
    }
    // Fed with the symbol under the current modifiers, not the unshifted one that names the key.
    xkb_compose_state_feed(compose_, xkb_state_key_get_one_sym(state_, keycode));
    switch (xkb_compose_state_get_status(compose_)) {
        case XKB_COMPOSE_COMPOSING:
            // The key is held back: a dead acute types nothing, and the e after it returns é.
            return {};
        case XKB_COMPOSE_COMPOSED: {
            std::string composed(64, '\0');
            const int length =
                xkb_compose_state_get_utf8(compose_, composed.data(), composed.size());
            // Reset so that the next key starts a new sequence.
            xkb_compose_state_reset(compose_);
            composed.resize(static_cast<size_t>(std::max(0, length)));
            return composed;
        }
        case XKB_COMPOSE_CANCELLED:
            xkb_compose_state_reset(compose_);
            // A key that breaks the sequence is swallowed along with it, so neither types text.
            return {};
        case XKB_COMPOSE_NOTHING:
            break;
    }
    return text;
}

}  // namespace glyph
