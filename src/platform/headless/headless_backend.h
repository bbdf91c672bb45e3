// The in-memory backend: a scripted user, a record of everything the program said.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/backend.h"
#include "platform/key_codes.h"
#include "platform/button_latch.h"

namespace glyph {

enum class MouseButton { Left, Right };

// The script is consumed as the program polls: each poll first applies every mouse
// step at the front, then delivers the next key (or one empty poll for Idle). When the
// script runs out, the user closes the window.
class HeadlessBackend final : public Backend {
  public:
    // Scripting.
    HeadlessBackend& Key(std::string keyValue);
    HeadlessBackend& Type(std::string_view text);  // one key per character
    HeadlessBackend& ExtendedKey(keys::ScanCode scanCode);
    HeadlessBackend& MouseTo(int x, int y);
    HeadlessBackend& Press(MouseButton button);
    HeadlessBackend& Release(MouseButton button);
    HeadlessBackend& Click(MouseButton button, int x, int y);  // move, press, one poll, release
    HeadlessBackend& Idle(int polls = 1);
    // Writes the frame the user sees at this point of the script as a PNG file.
    HeadlessBackend& Screenshot(std::string path);

    // Observation.
    int BellCount() const { return bells_; }
    const std::string& TerminalOutput() const { return terminal_; }
    const std::string& ErrorOutput() const { return errors_; }
    bool GraphicsOpen() const { return graphicsOpen_; }
    bool ScriptFinished() const { return script_.empty(); }
    // Screenshots that could not be written, one line each.
    const std::string& ScreenshotErrors() const { return screenshotErrors_; }
    int PollCount() const { return polls_; }
    // The frame as the user sees it, pointer drawn.
    std::vector<uint8_t> VisibleFrame() const;
    bool WriteScreenshot(const std::string& path, std::string& error) const;

    void SetInteractive(bool interactive) { interactive_ = interactive; }
    void SetGraphicsAvailable(bool available) { graphicsAvailable_ = available; }

    // KeyboardDevice
    std::string PollKey() override;
    std::string WaitForKey() override;
    void DiscardTypedKeys() override;
    // PointingDevice
    PointerSample Sample() override;
    PointerSample Peek() const override;
    void MoveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    // Console
    void Bell() override { ++bells_; }
    void WriteTerminal(std::string_view text) override { terminal_ += text; }
    void WriteError(std::string_view text) override { errors_ += text; }
    bool IsInteractive() const override { return interactive_; }
    void Pause(int) override {}
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override { graphicsOpen_ = false; }
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }

  private:
    struct KeyStep {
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
    using Step = std::variant<KeyStep, MoveStep, ButtonStep, IdleStep, ScreenshotStep>;

    // Applies the mouse steps at the front of the script.
    void ApplyMouseSteps();
    ButtonLatch& Latch(MouseButton button) { return button == MouseButton::Left ? left_ : right_; }

    std::deque<Step> script_;
    int x_ = 0;
    int y_ = 0;
    ButtonLatch left_;
    ButtonLatch right_;
    int bells_ = 0;
    int polls_ = 0;
    std::string terminal_;
    std::string errors_;
    std::string screenshotErrors_;
    bool interactive_ = false;
    bool graphicsAvailable_ = true;
    bool graphicsOpen_ = false;
    bool closed_ = false;
    const FrameSource* frames_ = nullptr;
};

}  // namespace glyph
