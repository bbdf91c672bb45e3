// The bell: a short tone through SDL audio, when there is a device to play it.
#pragma once

#include <SDL.h>

namespace glyph {

class SdlBeep {
  public:
    SdlBeep() = default;
    ~SdlBeep();
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;

    // Queues about 0.15 s of an 800 Hz tone and returns at once; false when no audio
    // device can be opened, so that the caller shows the bell instead.
    bool Sound();

  private:
    bool Open();

    bool tried_ = false;
    void* alsaLibrary_ = nullptr;  // held open so that its silenced error handler stays
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 44100;
};

}  // namespace glyph
