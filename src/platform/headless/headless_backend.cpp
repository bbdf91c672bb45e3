// The scripted user and the recording console behind every in-process test.
#include "platform/headless/headless_backend.h"

#include "platform/png_writer.h"
#include "platform/screen.h"

namespace glyph {

// Queues what a test's user will do and plays it back one poll at a time. The scripting calls
// append steps to script_ and return the backend so that they chain; nothing they add takes effect
// until PumpEvents runs. Each pump lets ApplyMouseSteps use up the steps that cost no poll, then
// takes one key or idle step, which feeds the input queue or moves the scripted clock on. A pump
// that finds the script empty ends the input.
HeadlessBackend& HeadlessBackend::Key(std::string keyValue) {
    script_.emplace_back(KeyStep{std::move(keyValue)});
    return *this;
}

HeadlessBackend& HeadlessBackend::Type(std::string_view text) {
    for (char c : text) {
        Key(std::string(1, c));
    }
    return *this;
}

HeadlessBackend& HeadlessBackend::ExtendedKey(keys::ScanCode scanCode) {
    return Key(keys::ExtendedKey(scanCode));
}

// HoldKey("x", 2) queues three steps, one press and two repeats, and so spans three polls; a count
// of zero or less leaves just the press.
HeadlessBackend& HeadlessBackend::HoldKey(const std::string& keyValue, int repeats) {
    script_.emplace_back(KeyStep{keyValue, KeyKind::Press});
    for (int i = 0; i < repeats; ++i) {
        script_.emplace_back(KeyStep{keyValue, KeyKind::Repeat});
    }
    return *this;
}

HeadlessBackend& HeadlessBackend::ReleaseKey(std::string keyValue) {
    script_.emplace_back(KeyReleaseStep{std::move(keyValue)});
    return *this;
}

namespace {

// Key values are one or two bytes, so they make a distinct number each.
int KeyIdentity(const std::string& key) {
    int id = 0;
    for (char c : key) {
        id = id * 256 + static_cast<unsigned char>(c);
    }
    return id;
}

}  // namespace

HeadlessBackend& HeadlessBackend::MouseTo(int x, int y) {
    script_.emplace_back(MoveStep{x, y});
    return *this;
}

HeadlessBackend& HeadlessBackend::Press(MouseButton button) {
    script_.emplace_back(ButtonStep{button, true});
    return *this;
}

HeadlessBackend& HeadlessBackend::Release(MouseButton button) {
    script_.emplace_back(ButtonStep{button, false});
    return *this;
}

// The idle step keeps the button down for one poll: the first pump applies the move and press and
// uses up the idle step, and the next applies the release. Without it press and release would fall
// in the same pump.
HeadlessBackend& HeadlessBackend::Click(MouseButton button, int x, int y) {
    return MouseTo(x, y).Press(button).Idle().Release(button);
}

HeadlessBackend& HeadlessBackend::HoldShift(bool held) {
    return Then([this, held] { Input().SetShiftHeld(held); });
}

HeadlessBackend& HeadlessBackend::Idle(int polls) {
    for (int i = 0; i < polls; ++i) {
        script_.emplace_back(IdleStep{});
    }
    return *this;
}

HeadlessBackend& HeadlessBackend::Screenshot(std::string path) {
    script_.emplace_back(ScreenshotStep{std::move(path)});
    return *this;
}

HeadlessBackend& HeadlessBackend::Then(std::function<void()> action) {
    script_.emplace_back(ActionStep{std::move(action)});
    return *this;
}

void HeadlessBackend::ApplyMouseSteps() {
    while (!script_.empty()) {
        if (const auto* move = std::get_if<MoveStep>(&script_.front())) {
            Input().PointerAt(move->x, move->y);
        } else if (const auto* button = std::get_if<ButtonStep>(&script_.front())) {
            if (button->down) {
                Input().ButtonDown(button->button);
            } else {
                Input().ButtonUp(button->button);
            }
        } else if (const auto* release = std::get_if<KeyReleaseStep>(&script_.front())) {
            Input().KeyUp(KeyIdentity(release->key));
        } else if (auto* run = std::get_if<ActionStep>(&script_.front())) {
            // Taken off the script first: the action may add steps of its own.
            const std::function<void()> action = std::move(run->action);
            script_.pop_front();
            action();
            // The action's step is already gone, so the pop below would throw away the next step,
            // or pop an empty deque.
            continue;
        } else if (const auto* shot = std::get_if<ScreenshotStep>(&script_.front())) {
            std::string error;
            if (!WriteScreenshot(shot->path, error)) {
                screenshotErrors_ += shot->path + ": " + error + "\n";
            }
        } else {
            return;
        }
        script_.pop_front();
    }
}

bool HeadlessBackend::PumpEvents() {
    ++polls_;
    ApplyMouseSteps();
    // Checked after the mouse steps, since an action among them may have added more; a script that
    // ends in mouse steps closes in the poll that applies them.
    if (script_.empty()) {
        // The script's user closes the window.
        Input().End();
        return false;
    }
    Step step = std::move(script_.front());
    script_.pop_front();
    bool typed = false;
    if (auto* key = std::get_if<KeyStep>(&step)) {
        // A tap is a key typed; a held key types only what the held-key rule lets
        // through, as it does in a window.
        const bool repeat = key->kind == KeyKind::Repeat;
        // A tap never enters the held keys, so it needs no release step; a press or repeat asks
        // KeyDown, which refuses a repeat that has gone stale.
        typed = key->kind == KeyKind::Tap || Input().KeyDown(KeyIdentity(key->key), repeat);
        if (typed) {
            Input().PushKey(key->key, repeat);
        }
    }
    // A refused repeat counts as quiet too, so it moves the clock 3,600,000 ms just as an idle
    // step does.
    if (!typed) {
        now_ms_ += kQuietStep_ms;
    }
    // Every step is something the user did, even a quiet poll: the program never
    // sleeps on a script.
    return true;
}

bool HeadlessBackend::WaitForEvents(int timeout_ms) {
    // A negative timeout cast to unsigned would throw the clock far off, so zero and below leave
    // it alone.
    if (timeout_ms > 0) {
        now_ms_ += static_cast<uint64_t>(timeout_ms);
    }
    return false;
}

bool HeadlessBackend::OpenGraphics(std::string& error) {
    if (!graphicsAvailable_) {
        error = "cannot open a window: no display";
        return false;
    }
    graphicsOpen_ = true;
    return true;
}

std::vector<uint8_t> HeadlessBackend::VisibleFrame() const {
    // Sized up front because the frame source fills the buffer in place; with no source set the
    // frame stays all zero.
    std::vector<uint8_t> image(static_cast<size_t>(kScreenWidth * kScreenHeight), 0);
    if (frames_ != nullptr) {
        frames_->ComposeFrame(image);
    }
    return image;
}

bool HeadlessBackend::WriteScreenshot(const std::string& path, std::string& error) const {
    const std::vector<uint8_t> image = VisibleFrame();
    return WritePalettePng(path, image, kScreenWidth, kScreenHeight, error);
}

}  // namespace glyph
