// The window backend chosen at start: the native X11 one where an X display answers,
// SDL's elsewhere (Wayland, and any system SDL knows and this program does not).
// GLYPHMONGER_BACKEND=sdl or =x11 names one instead, for the tests that run every
// backend and for a user who prefers one. SDL's backend is a module loaded only then.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/event_backend.h"
#include "platform/sdl/sdl_module.h"
#include "platform/terminal_text.h"
#include "platform/window_backend.h"
#include "platform/x11/x11_backend.h"

namespace glyph {

namespace {

// Stands in for SDL's backend when its module cannot be loaded: the program then ends
// with the reason, as it does when no window can be opened.
class NoWindowBackend final : public EventBackend {
  public:
    explicit NoWindowBackend(std::string reason) : reason_(std::move(reason)) {}
    void Bell() override {}
    void WriteTerminal(std::string_view text) override { WriteTerminalSafe(stdout, text); }
    void WriteError(std::string_view text) override { WriteTerminalSafe(stderr, text); }
    [[nodiscard]] bool IsInteractive() const override { return false; }
    bool OpenGraphics(std::string& error) override {
        error = "cannot open a window: " + reason_;
        return false;
    }
    void CloseGraphics() override {}
    void SetFrameSource(const FrameSource*) override {}

  private:
    bool PumpEvents() override { return false; }
    bool WaitForEvents(int) override { return false; }
    bool Present() override { return false; }
    [[nodiscard]] bool CanWait() const override { return false; }
    [[nodiscard]] uint64_t Now_ms() const override { return 0; }

    std::string reason_;
};

// The folder of the running program: the module lies beside it in the build, and in
// the library folder the build names once installed.
std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) {
        return ".";
    }
    path.resize(static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

std::unique_ptr<Backend> LoadSdlBackend() {
    std::string failure;
    for (const std::string& folder : {ProgramFolder(), std::string(GLYPH_MODULE_DIR)}) {
        const std::string path = folder + "/" + kSdlModuleFile;
        if (access(path.c_str(), F_OK) != 0) {
            continue;
        }
        // Held for the process's life: the backend's code lives in it.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            failure = dlerror();
            continue;
        }
        auto* create =
            reinterpret_cast<decltype(&GlyphCreateSdlBackend)>(dlsym(module, kSdlModuleEntry));
        if (create != nullptr) {
            return std::unique_ptr<Backend>(create());
        }
        failure = dlerror();
    }
    if (failure.empty()) {
        failure = std::string("SDL's backend (") + kSdlModuleFile + ") is not installed";
    }
    return std::make_unique<NoWindowBackend>(failure);
}

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend() {
    const char* chosen = std::getenv("GLYPHMONGER_BACKEND");
    const std::string_view name = chosen != nullptr ? chosen : "";
    if (name != "sdl" && (name == "x11" || std::getenv("DISPLAY") != nullptr)) {
        if (std::unique_ptr<X11Backend> x11 = X11Backend::Connect()) {
            return x11;
        }
    }
    return LoadSdlBackend();
}

}  // namespace glyph
