// The scripted user and the recording console behind every in-process test.
#include "platform/headless/headless_backend.h"

#include "platform/png_writer.h"
#include "platform/program_end.h"
#include "platform/screen.h"

namespace glyph {

HeadlessBackend& HeadlessBackend::Key(std::string keyValue) {
    script_.push_back(KeyStep{std::move(keyValue)});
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

HeadlessBackend& HeadlessBackend::MouseTo(int x, int y) {
    script_.push_back(MoveStep{x, y});
    return *this;
}

HeadlessBackend& HeadlessBackend::Press(MouseButton button) {
    script_.push_back(ButtonStep{button, true});
    return *this;
}

HeadlessBackend& HeadlessBackend::Release(MouseButton button) {
    script_.push_back(ButtonStep{button, false});
    return *this;
}

HeadlessBackend& HeadlessBackend::Click(MouseButton button, int x, int y) {
    return MouseTo(x, y).Press(button).Idle().Release(button);
}

HeadlessBackend& HeadlessBackend::Idle(int polls) {
    for (int i = 0; i < polls; ++i) {
        script_.push_back(IdleStep{});
    }
    return *this;
}

HeadlessBackend& HeadlessBackend::Screenshot(std::string path) {
    script_.push_back(ScreenshotStep{std::move(path)});
    return *this;
}

void HeadlessBackend::ApplyMouseSteps() {
    while (!script_.empty()) {
        if (const auto* move = std::get_if<MoveStep>(&script_.front())) {
            x_ = move->x;
            y_ = move->y;
        } else if (const auto* button = std::get_if<ButtonStep>(&script_.front())) {
            if (button->down) {
                Latch(button->button).Press();
            } else {
                Latch(button->button).Release();
            }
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

std::string HeadlessBackend::PollKey() {
    if (closed_) {
        throw CloseRequested{};
    }
    ++polls_;
    left_.BeginPoll();
    right_.BeginPoll();
    ApplyMouseSteps();
    if (script_.empty()) {
        closed_ = true;
        throw CloseRequested{};
    }
    Step step = std::move(script_.front());
    script_.pop_front();
    if (auto* key = std::get_if<KeyStep>(&step)) {
        return key->key;
    }
    return {};
}

std::string HeadlessBackend::WaitForKey() {
    while (true) {
        std::string key = PollKey();
        if (!key.empty()) {
            return key;
        }
    }
}

void HeadlessBackend::DiscardTypedKeys() {
    // Keys the script holds are the user's future, not typed ahead: nothing to drop.
}

PointerSample HeadlessBackend::Sample() {
    return {x_, y_, left_.Read(), right_.Read()};
}

PointerSample HeadlessBackend::Peek() const {
    return {x_, y_, left_.Held(), right_.Held()};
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
