// The bell: a short tone through SDL audio, or the terminal's bell without a device.
#pragma once

#include <SDL.h>

namespace glyph {

class SdlBeep {
  public:
    SdlBeep() = default;
    ~SdlBeep();
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;

    // Queues about 0.15 s of an 800 Hz tone and returns at once.
    void Sound();

  private:
    bool Open();

    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 44100;
};

}  // namespace glyph
