// Measures the editor's resident memory over an hour's worth of main-loop passes (60 a
// second): idle, then continuous motion and painting, on a generated user that keeps
// no script. Prints the figures; `--record-driver-calls` keeps the driver's call log
// as tests do, which shows what the log alone would cost the running editor.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "editor/program.h"
#include "platform/machine.h"

namespace {

constexpr long kPassesPerHour = 3600L * 60L;

// Resident set size in KiB, from the kernel's own count.
long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A user who is either idle over the grid or sweeping it with the left button held,
// changing pen now and then; nothing is queued, so the user costs no memory.
class GeneratedUser final : public glyph::Backend {
  public:
    bool painting = false;
    long pass = 0;

    glyph::KeyRead PollKey() override {
        ++pass;
        if (painting) {
            const long step = pass % 4096;
            if (step < 8) {
                // Over one of the four swatches, to change the pen.
                x_ = 344;
                y_ = 119 + static_cast<int>((pass / 4096) % 4) * 32;
            } else {
                x_ = static_cast<int>((step * 7) % 320);
                y_ = static_cast<int>((step * 3 + pass / 4096) % 320);
            }
        }
        return {};
    }
    glyph::KeyRead WaitForKey() override { return {"\x1b"}; }
    void DiscardTypedKeys() override {}
    glyph::PointerSample Sample() override { return {x_, y_, painting, false}; }
    glyph::PointerSample Peek() const override { return {x_, y_, painting, false}; }
    void MoveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void Bell() override {}
    void WriteTerminal(std::string_view) override {}
    void WriteError(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    bool IsInteractive() const override { return false; }
    void Pause(int) override {}
    bool OpenGraphics(std::string&) override { return true; }
    void CloseGraphics() override {}
    void SetFrameSource(const glyph::FrameSource*) override {}

  private:
    int x_ = 130;
    int y_ = 230;
};

}  // namespace

int main(int argc, char** argv) {
    const bool record = argc > 1 && std::string_view(argv[1]) == "--record-driver-calls";
    const glyph::FontLoad font = glyph::LoadConsoleFont();
    if (!font.font) {
        std::fprintf(stderr, "%s\n", font.error.c_str());
        return 1;
    }
    GeneratedUser user;
    glyph::Machine machine(user, *font.font, {.mousePresent = true, .recordDriverCalls = record});
    glyph::EditorSession session(machine.display, machine.mouse);
    machine.display.EnterGraphicsMode();
    glyph::InitMouseAndShape(session);
    glyph::DrawEditorScreen(session);
    // A few passes first, so that what every pass allocates once is counted at start.
    for (int i = 0; i < 600; ++i) {
        glyph::RunOnePass(session);
    }
    const long start = ResidentKib();
    for (long i = 0; i < kPassesPerHour; ++i) {
        glyph::RunOnePass(session);
    }
    const long idle = ResidentKib();
    user.painting = true;
    for (long i = 0; i < kPassesPerHour; ++i) {
        glyph::RunOnePass(session);
    }
    const long painted = ResidentKib();
    const glyph::PointerImage painting = session.shape.image;
    std::printf("driver call log: %s\n", record ? "recorded" : "off (as the program runs)");
    std::printf("resident after start-up:             %ld KiB\n", start);
    std::printf("after an hour of idle passes:        %ld KiB (%+ld)\n", idle, idle - start);
    std::printf("after an hour of motion and painting: %ld KiB (%+ld)\n", painted, painted - start);
    std::printf("passes: %ld; pen at the end: %d; image %s the default\n", user.pass,
                static_cast<int>(session.pen),
                painting == session.savedImage ? "still" : "no longer");
    std::printf("driver calls logged: %zu\n", machine.driver.CallLog().size());
    return 0;
}
