// The browser's keydown events as the BIOS key values the program reads, and the
// shared physical-key translation the desktop build uses too.
#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

namespace glyph {
namespace {

// Builds the two-byte value of a key that has no character: a zero byte, then the scan code.
// Ext(72), the up arrow, is the bytes 00h 48h.
std::string Ext(int scanCode) {
    // The braces list the two characters, so the leading zero stays in the string; built from a C
    // string, it would end there and come out empty. The cast is needed because braces refuse to
    // narrow an int to char.
    return std::string{'\0', static_cast<char>(scanCode)};
}

using Values = std::vector<std::string>;

TEST(DomKeys, KeyDownTable) {
    struct Case {
        const char* name;
        // Filled by position: code, key, then the flags Alt, Ctrl, Meta, Shift, Num Lock and
        // repeat. Flags a row leaves out are expected to be off, so a new field belongs at the
        // end.
        DomKeyDown event;
        // An empty list means the press gives the program nothing, which differs from one value of
        // two zero bytes.
        Values want;
        // Rows that leave this out still check that the key does not toggle fullscreen.
        bool fullscreen = false;
    };
    // With Alt, the character picks the scan code before the place does: KeyQ typing "a" gives 30,
    // KeyQ typing "q" gives 16. A character outside ASCII falls back to the place, so KeyS typing
    // C3h 9Fh gives 31.
    const Case cases[] = {
        {"letter types its character", {"KeyT", "t"}, {"t"}},
        {"shifted letter", {"KeyP", "P"}, {"P"}},
        {"digit row", {"Digit1", "1"}, {"1"}},
        {"punctuation by its character", {"Period", "."}, {"."}},
        {"code page 437 character", {"KeyE", "\xC3\xA9"}, {"\x82"}},
        // A key the line entry answers with the bell.
        {"character outside code page 437", {"KeyE", "\xE2\x82\xAC"}, {std::string(2, '\0')}},
        {"Enter", {"Enter", "Enter"}, {"\r"}},
        {"keypad Enter", {"NumpadEnter", "Enter"}, {"\r"}},
        {"Escape", {"Escape", "Escape"}, {"\x1b"}},
        {"Backspace", {"Backspace", "Backspace"}, {"\b"}},
        {"Tab", {"Tab", "Tab"}, {"\t"}},
        {"arrow up", {"ArrowUp", "ArrowUp"}, {Ext(72)}},
        {"arrow down", {"ArrowDown", "ArrowDown"}, {Ext(80)}},
        {"Home", {"Home", "Home"}, {Ext(71)}},
        {"Delete", {"Delete", "Delete"}, {Ext(83)}},
        {"F1", {"F1", "F1"}, {Ext(59)}},
        {"F10", {"F10", "F10"}, {Ext(68)}},
        {"F12", {"F12", "F12"}, {Ext(134)}},
        {"F13 is no BIOS key", {"F13", "F13"}, {}},
        {"keypad 8, Num Lock off", {"Numpad8", "ArrowUp"}, {Ext(72)}},
        {"keypad 8, Num Lock on", {"Numpad8", "8", false, false, false, false, true}, {"8"}},
        {"keypad 5, Num Lock off", {"Numpad5", "Clear"}, {}},
        {"keypad period, Num Lock off", {"NumpadDecimal", "Delete"}, {Ext(83)}},
        {"Alt+letter", {"KeyS", "s", true}, {Ext(31)}},
        {"Alt+letter by place when Alt changes the character",
         {"KeyS", "\xC3\x9F", true},
         {Ext(31)}},
        {"letter by the layout's character", {"KeyQ", "a", true}, {Ext(30)}},
        {"Alt+1", {"Digit1", "1", true}, {Ext(120)}},
        {"Alt+0", {"Digit0", "0", true}, {Ext(129)}},
        {"Alt+comma, the BIOS's Alt+, (scan code 51, the character 3)",
         {"Comma", ",", true},
         {Ext(51)}},
        {"Alt+minus comes after Alt+0", {"Minus", "-", true}, {Ext(130)}},
        {"Alt+backslash", {"Backslash", "\\", true}, {Ext(43)}},
        {"Alt+slash", {"Slash", "/", true}, {Ext(53)}},
        {"Ctrl+letter", {"KeyC", "c", false, true}, {"\x03"}},
        {"Ctrl+punctuation types nothing", {"Period", ".", false, true}, {}},
        {"Ctrl+Y", {"KeyY", "y", false, true}, {"\x19"}},
        {"Ctrl+Shift+Z is redo, as Ctrl+Y", {"KeyZ", "Z", false, true, false, true}, {"\x19"}},
        {"Ctrl+Shift+A stays Ctrl+A", {"KeyA", "A", false, true, false, true}, {"\x01"}},
        {"Meta is the system's", {"KeyQ", "q", false, false, true}, {}},
        // Windows reports AltGr as Ctrl+Alt; the character it made is what was typed.
        {"AltGr character (German @)", {"KeyQ", "@", true, true}, {"@"}},
        {"AltGr on the digit row (German {)", {"Digit7", "{", true, true}, {"{"}},
        {"AltGr letter outside ASCII", {"KeyA", "\xC3\xA4", true, true}, {"\x84"}},
        {"Ctrl+Alt+letter is no character", {"KeyQ", "q", true, true}, {Ext(16)}},
        {"Ctrl+Alt+digit stays Alt+digit", {"Digit1", "1", true, true}, {Ext(120)}},
        {"modifier alone", {"ShiftLeft", "Shift"}, {}},
        {"Alt+Enter", {"Enter", "Enter", true}, {}, true},
        {"Alt+Enter held", {"Enter", "Enter", true, false, false, false, false, true}, {}, false},
    };
    for (const Case& c : cases) {
        const DomKeyResult got = TranslateDomKeyDown(c.event);
        // std::string compares by length as well as content, so the zero bytes in the expected
        // values count.
        EXPECT_EQ(got.keyValues, c.want) << c.name;
        EXPECT_EQ(got.toggleFullscreen, c.fullscreen) << c.name;
    }
}

}  // namespace
}  // namespace glyph
