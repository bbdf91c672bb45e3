// The narrow interfaces between the program and whatever shows it: keys, the
// console, the window, and the frame the window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/frame_diff.h"
#include "platform/pointing_device.h"
#include "platform/screen.h"

namespace glyph {

// One read of the keyboard: a key value ("" for no key, one character for an ordinary
// key, NUL and the scan code for an extended key), or the end of input: the window
// was closed or the process was asked to stop, and no key will come again. The end is
// a value here; the display turns it into the program's ending, in one place.
struct KeyRead {
    std::string key;
    bool ended = false;
    static KeyRead End() { return {{}, true}; }
};

class KeyboardDevice {
  public:
    virtual ~KeyboardDevice() = default;
    // Returns the next key or "". The program polls in a loop whose passes act only
    // on what they read, so once a whole pass has run on nothing new and shown nothing
    // new, the passes after it would repeat it: then a backend may sleep until the
    // next input event (or signal) arrives, instead of returning at once.
    virtual KeyRead PollKey() = 0;
    // Blocks until a key is available (or input ends) and returns it whole.
    virtual KeyRead WaitForKey() = 0;
    // As WaitForKey, but returns "" once timeout_ms have passed without a key. A
    // backend without a clock may wait for the key regardless.
    virtual KeyRead WaitForKeyFor(int timeout_ms) {
        static_cast<void>(timeout_ms);
        return WaitForKey();
    }
    // Drops the keys typed ahead, and the auto-repeats of every key still held now
    // until it is released: they belong to a press the program has answered already.
    virtual void DiscardTypedKeys() = 0;
    // Whether the key returned last came from the keyboard's auto-repeat rather than
    // a fresh press.
    [[nodiscard]] virtual bool LastKeyRepeated() const { return false; }
    // Whether a Shift key is held now, as the BIOS's shift flags tell it (function 2);
    // a keyboard that cannot tell says no.
    [[nodiscard]] virtual bool ShiftHeld() const { return false; }
};

// The terminal the program was started from, and the bell.
class Console {
  public:
    virtual ~Console() = default;
    virtual void Bell() = 0;
    virtual void WriteTerminal(std::string_view text) = 0;
    virtual void WriteError(std::string_view text) = 0;
    // Whether a person can answer a "hit any key" request.
    [[nodiscard]] virtual bool IsInteractive() const = 0;
    virtual void Pause(int duration_ms) = 0;
};

struct FrameKey {
    uint64_t screenRevision = 0;
    uint64_t pointerRevision = 0;
    int pointerX = 0;
    int pointerY = 0;
    bool operator==(const FrameKey&) const = default;
};

// What a backend shows: the screen with the driver's pointer drawn over it.
class FrameSource {
  public:
    virtual ~FrameSource() = default;
    // Equal keys mean equal frames, so nothing needs presenting.
    [[nodiscard]] virtual FrameKey CurrentFrameKey() const = 0;
    // Writes the 640 x 480 palette indices the user would see.
    virtual void ComposeFrame(std::span<uint8_t> image) const = 0;

    // For a window that redraws only what changed: the rows the screen wrote after
    // the frame key's screen revision (the whole screen unless the source can tell),
    // the pointer's square now, and the frame composed again over one area of an
    // image that holds an earlier frame. A source that cannot compose a part composes
    // it all, which is as right and slower.
    [[nodiscard]] virtual std::optional<ChangedArea> ScreenChangedSince(uint64_t revision) const {
        static_cast<void>(revision);
        return ChangedArea{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    }
    [[nodiscard]] virtual std::optional<ChangedArea> PointerArea() const { return std::nullopt; }
    virtual void ComposeArea(std::span<uint8_t> image, const ChangedArea& area) const {
        static_cast<void>(area);
        ComposeFrame(image);
    }
};

// What the program does when the display goes away under an open window (the X
// server ended, the connection to it dropped): keep what the user would lose and give
// the exit status. The backend calls it at most once, from whichever thread met the
// loss, and ends the process right after; it must not use the window.
class DisplayLossHandler {
  public:
    virtual ~DisplayLossHandler() = default;
    virtual int OnDisplayLost() = 0;
};

// The graphics screen's host: a window, or memory.
class VideoOutput {
  public:
    virtual ~VideoOutput() = default;
    // False with a reason when no graphics screen can be had.
    [[nodiscard]] virtual bool OpenGraphics(std::string& error) = 0;
    virtual void CloseGraphics() = 0;
    virtual void SetFrameSource(const FrameSource* source) = 0;
    // The window's title, where there is a window; UTF-8.
    virtual void SetTitle(std::string_view title) { static_cast<void>(title); }
    // Who is called when the display goes away; nullptr for nobody. A host whose
    // display cannot go away ignores it.
    virtual void SetDisplayLossHandler(DisplayLossHandler* handler) { static_cast<void>(handler); }
};

// How the process asks the program to end (SIGTERM, SIGINT, SIGHUP): the next key
// read then reports the end of input, as closing the window does.
class StopRequests {
  public:
    virtual ~StopRequests() = default;
    // May be called from any thread; wakes a wait for input. A backend that has no
    // way to be woken keeps the signals' default (they end the process).
    virtual void RequestStop() {}
};

// The system's clipboard, as text. A host without one says so: nothing is copied and
// nothing can be pasted.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Puts text (UTF-8) on the clipboard; false when it could not.
    virtual bool CopyText(std::string_view text) {
        static_cast<void>(text);
        return false;
    }
    // The clipboard's text, or nothing when it holds no text or there is no clipboard.
    virtual std::optional<std::string> PasteText() { return std::nullopt; }
};

class Backend : public KeyboardDevice,
                public PointingDevice,
                public Console,
                public VideoOutput,
                public StopRequests,
                public Clipboard {};

}  // namespace glyph
