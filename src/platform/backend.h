// The narrow interfaces between the program and whatever shows it: keys, the
// console, the window, and the frame the window shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/pointing_device.h"

namespace glyph {

// Key values: "" for no key, one character for an ordinary key, NUL and the scan
// code for an extended key.
class KeyboardDevice {
  public:
    virtual ~KeyboardDevice() = default;
    // Returns the next key or "". The program polls in a loop whose passes act only
    // on what they read, so once a whole pass has run on nothing new and shown nothing
    // new, the passes after it would repeat it: then a backend may sleep until the
    // next input event (or signal) arrives, instead of returning at once.
    virtual std::string PollKey() = 0;
    // Blocks until a key is available and returns it whole.
    virtual std::string WaitForKey() = 0;
    virtual void DiscardTypedKeys() = 0;
};

// The terminal the program was started from, and the bell.
class Console {
  public:
    virtual ~Console() = default;
    virtual void Bell() = 0;
    virtual void WriteTerminal(std::string_view text) = 0;
    virtual void WriteError(std::string_view text) = 0;
    // Whether a person can answer a "hit any key" request.
    virtual bool IsInteractive() const = 0;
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
    virtual FrameKey CurrentFrameKey() const = 0;
    // Writes the 640 x 480 palette indices the user would see.
    virtual void ComposeFrame(std::span<uint8_t> image) const = 0;
};

// The graphics screen's host: a window, or memory.
class VideoOutput {
  public:
    virtual ~VideoOutput() = default;
    // False with a reason when no graphics screen can be had.
    virtual bool OpenGraphics(std::string& error) = 0;
    virtual void CloseGraphics() = 0;
    virtual void SetFrameSource(const FrameSource* source) = 0;
};

class Backend : public KeyboardDevice, public PointingDevice, public Console, public VideoOutput {};

}  // namespace glyph
