// The in-memory backend: a scripted user, a record of everything the program said.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/event_backend.h"
#include "platform/input_queue.h"
#include "platform/key_codes.h"

namespace glyph {

// The script is the user's events, and the backend feeds them into the same input
// queue and the same reads (EventBackend) that a window and a page use. Each pump of
// events, one per poll of the program, first applies every mouse step at the front,
// then the next key step (or one quiet poll for Idle). When the script runs out, the
// user closes the window.
class HeadlessBackend final : public EventBackend {
  public:
    // A script's pointer starts where the script says, at 0, 0 until it moves.
    HeadlessBackend() { Input().PointerAt(0, 0); }

    // Scripting.
    HeadlessBackend& Key(std::string keyValue);
    HeadlessBackend& Type(std::string_view text);  // one key per character
    HeadlessBackend& ExtendedKey(keys::ScanCode scanCode);
    // A key pressed and held: the press, then `repeats` polls that each bring one
    // auto-repeat of it, until ReleaseKey.
    HeadlessBackend& HoldKey(const std::string& keyValue, int repeats = 0);
    HeadlessBackend& ReleaseKey(std::string keyValue);
    HeadlessBackend& MouseTo(int x, int y);
    HeadlessBackend& Press(MouseButton button);
    HeadlessBackend& Release(MouseButton button);
    HeadlessBackend& Click(MouseButton button, int x, int y);  // move, press, one poll, release
    // A Shift key held from here on, or released, as the mouse steps are: at once.
    HeadlessBackend& HoldShift(bool held);
    HeadlessBackend& Idle(int polls = 1);
    // Writes the frame the user sees at this point of the script as a PNG file.
    HeadlessBackend& Screenshot(std::string path);
    // Runs `action` when the program reaches this point of the script, so a test can
    // look at the screen in the middle of a dialog.
    HeadlessBackend& Then(std::function<void()> action);

    // Observation.
    [[nodiscard]] int BellCount() const { return bells_; }
    [[nodiscard]] const std::string& TerminalOutput() const { return terminal_; }
    [[nodiscard]] const std::string& ErrorOutput() const { return errors_; }
    [[nodiscard]] bool GraphicsOpen() const { return graphicsOpen_; }
    [[nodiscard]] bool ScriptFinished() const { return script_.empty(); }
    // Screenshots that could not be written, one line each.
    [[nodiscard]] const std::string& ScreenshotErrors() const { return screenshotErrors_; }
    [[nodiscard]] int PollCount() const { return polls_; }
    // Every title the program gave the window, in order.
    [[nodiscard]] const std::vector<std::string>& Titles() const { return titles_; }
    // Who the program asked to be called if the display went away; nullptr for nobody.
    [[nodiscard]] DisplayLossHandler* DisplayLoss() const { return displayLoss_; }
    // The frame as the user sees it, pointer drawn.
    [[nodiscard]] std::vector<uint8_t> VisibleFrame() const;
    bool WriteScreenshot(const std::string& path, std::string& error) const;

    void SetInteractive(bool interactive) { interactive_ = interactive; }
    void SetGraphicsAvailable(bool available) { graphicsAvailable_ = available; }

    // Keys the script holds are the user's future, not typed ahead (none has arrived
    // to be pumped); only the repeats of keys held now are dropped.
    void DiscardTypedKeys() override { Input().DiscardKeys(); }
    // Clipboard: one text, kept in memory, which a test may set and read.
    bool CopyText(std::string_view text) override {
        clipboard_ = std::string(text);
        return true;
    }
    std::optional<std::string> PasteText() override { return clipboard_; }
    void SetClipboard(std::optional<std::string> text) { clipboard_ = std::move(text); }
    [[nodiscard]] const std::optional<std::string>& ClipboardText() const { return clipboard_; }
    // Console
    void Bell() override { ++bells_; }
    void WriteTerminal(std::string_view text) override { terminal_ += text; }
    void WriteError(std::string_view text) override { errors_ += text; }
    [[nodiscard]] bool IsInteractive() const override { return interactive_; }
    // A pause is time passing, with nothing of the script's user in it.
    void Pause(int duration_ms) override {
        now_ms_ += static_cast<uint64_t>(duration_ms > 0 ? duration_ms : 0);
    }
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override { graphicsOpen_ = false; }
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }
    void SetTitle(std::string_view title) override { titles_.emplace_back(title); }
    void SetDisplayLossHandler(DisplayLossHandler* handler) override { displayLoss_ = handler; }

  private:
    // EventBackend: the script's steps are the events.
    bool PumpEvents() override;
    // Nothing arrives between the script's steps: a wait is only time passing.
    bool WaitForEvents(int timeout_ms) override;
    bool Present() override { return false; }
    [[nodiscard]] bool CanWait() const override { return !Input().Ended(); }
    [[nodiscard]] uint64_t Now_ms() const override { return now_ms_; }

    enum class KeyKind { Tap, Press, Repeat };
    struct KeyStep {
        std::string key;
        KeyKind kind = KeyKind::Tap;
    };
    struct KeyReleaseStep {
        std::string key;
    };
    struct MoveStep {
        int x;
        int y;
    };
    struct ButtonStep {
        MouseButton button;
        bool down;
    };
    struct IdleStep {};
    struct ScreenshotStep {
        std::string path;
    };
    struct ActionStep {
        std::function<void()> action;
    };
    using Step = std::variant<KeyStep, KeyReleaseStep, MoveStep, ButtonStep, IdleStep,
                              ScreenshotStep, ActionStep>;

    // Applies the mouse steps at the front of the script.
    void ApplyMouseSteps();

    // Longer than any timed wait of the program's.
    static constexpr uint64_t kQuietStep_ms = 60ull * 60 * 1000;

    std::deque<Step> script_;
    // The script's own clock: a step that brings no key lets time pass (a quiet poll of
    // the user's), so that a timed wait for a key ends on it as its time running out.
    uint64_t now_ms_ = 0;
    std::optional<std::string> clipboard_;
    std::vector<std::string> titles_;
    DisplayLossHandler* displayLoss_ = nullptr;
    int bells_ = 0;
    int polls_ = 0;
    std::string terminal_;
    std::string errors_;
    std::string screenshotErrors_;
    bool interactive_ = false;
    bool graphicsAvailable_ = true;
    bool graphicsOpen_ = false;
    const FrameSource* frames_ = nullptr;
};

}  // namespace glyph
