// Audio opens on the first bell, not at start-up: most sessions never ring it, and
// opening a device can take longer than showing the window.
#include "platform/sdl/sdl_beep.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace glyph {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library writes a screenful of lines to stderr when the machine has no sound
// card. A missing device is an ordinary state here, answered by the visible bell, so
// its messages are silenced before SDL loads the same library.
void* SilenceAlsa() {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (set != nullptr) {
        set(IgnoreAlsaError);
    }
    return library;
}

}  // namespace

SdlBeep::~SdlBeep() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (alsaLibrary_ != nullptr) {
        dlclose(alsaLibrary_);
    }
}

bool SdlBeep::Open() {
    if (tried_) {
        return device_ != 0;
    }
    tried_ = true;
    alsaLibrary_ = SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sampleRate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlBeep::Sound() {
    if (!Open()) {
        return false;
    }
    constexpr double kFrequency_hz = 800.0;
    constexpr double kDuration_s = 0.15;
    constexpr double kRamp_s = 0.005;  // soft edges, so the tone does not click
    const auto count = static_cast<size_t>(sampleRate_ * kDuration_s);
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate_;
        const double envelope = std::min({1.0, t / kRamp_s, (kDuration_s - t) / kRamp_s});
        samples[i] = static_cast<int16_t>(9000.0 * envelope *
                                          std::sin(2.0 * std::numbers::pi * kFrequency_hz * t));
    }
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
    return true;
}

}  // namespace glyph
