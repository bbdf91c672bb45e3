// The in-memory backend: a scripted user, a record of everything the program said.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/backend.h"
#include "platform/input_queue.h"
#include "platform/key_codes.h"

namespace glyph {

// The script is consumed as the program polls: each poll first applies every mouse
// step at the front, then delivers the next key (or one empty poll for Idle). When the
// script runs out, the user closes the window.
class HeadlessBackend final : public Backend {
  public:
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

    // KeyboardDevice
    KeyRead PollKey() override;
    KeyRead WaitForKey() override;
    // An Idle step of the script is the timeout passing.
    KeyRead WaitForKeyFor(int timeout_ms) override;
    // Keys the script holds are the user's future, not typed ahead (the queue holds
    // none); only the repeats of keys held now are dropped.
    void DiscardTypedKeys() override { input_.DiscardKeys(); }
    [[nodiscard]] bool LastKeyRepeated() const override { return lastRepeated_; }
    [[nodiscard]] bool ShiftHeld() const override { return input_.ShiftHeld(); }
    // Clipboard: one text, kept in memory, which a test may set and read.
    bool CopyText(std::string_view text) override {
        clipboard_ = std::string(text);
        return true;
    }
    std::optional<std::string> PasteText() override { return clipboard_; }
    void SetClipboard(std::optional<std::string> text) { clipboard_ = std::move(text); }
    [[nodiscard]] const std::optional<std::string>& ClipboardText() const { return clipboard_; }
    // PointingDevice
    PointerSample Sample() override { return input_.Sample(); }
    [[nodiscard]] PointerSample Peek() const override { return input_.Peek(); }
    void MoveTo(int x, int y) override { input_.PointerAt(x, y); }
    // Console
    void Bell() override { ++bells_; }
    void WriteTerminal(std::string_view text) override { terminal_ += text; }
    void WriteError(std::string_view text) override { errors_ += text; }
    [[nodiscard]] bool IsInteractive() const override { return interactive_; }
    void Pause(int) override {}
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override { graphicsOpen_ = false; }
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }
    void SetTitle(std::string_view title) override { titles_.emplace_back(title); }
    void SetDisplayLossHandler(DisplayLossHandler* handler) override { displayLoss_ = handler; }
    // StopRequests: the next poll ends the run as closing the window does.
    void RequestStop() override { input_.End(); }

  private:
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

    std::deque<Step> script_;
    // The script's user as every backend keeps its user; the script itself stands in
    // for the events, one key step a poll.
    InputQueue input_{0, 0};
    std::optional<std::string> clipboard_;
    bool lastRepeated_ = false;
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
