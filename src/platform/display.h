// The display, keyboard and console services the editor uses: nineteen operations
// over one 640 x 480 16-colour screen with an 80 x 30 text layer.
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/error_numbers.h"
#include "platform/font.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/text_layer.h"

namespace glyph {

enum class DisplayMode { StartupText, Graphics, TextAfterGraphics };

class Display {
  public:
    Display(Screen& screen, const Font& font, KeyboardDevice& keyboard, Console& console,
            VideoOutput& video);

    void EnterGraphicsMode();
    void LeaveGraphicsMode(std::optional<int> colourSwitch = std::nullopt,
                           std::optional<int> page = std::nullopt);
    void SetTextWidth(int columns);
    void ClearScreen();
    void SetTextColor(int colour);
    void Locate(int row, int column);
    void PrintText(std::string_view text, bool lineEnd);
    void PrintNumber(int16_t value);

    void DrawLine(int x1, int y1, int x2, int y2, int colour);
    void DrawBox(int x1, int y1, int x2, int y2, int colour);
    void FillBox(int x1, int y1, int x2, int y2, int colour);
    void FloodFill(int x, int y, int paintColour, int borderColour);
    void SetPixel(int x, int y, int colour);
    void DrawCircle(int x, int y, double radius, int colour);
    void DrawCircle(int x, int y, double radius, int colour, double startAngle, double endAngle);

    std::string ReadKey();
    // Whether the key read last was an auto-repeat of a key held down.
    [[nodiscard]] bool KeyRepeated() const { return keyboard_.LastKeyRepeated(); }
    [[nodiscard]] bool ShiftHeld() const { return keyboard_.ShiftHeld(); }
    // Drops keys typed ahead and the repeats of keys still held (after a dialog).
    void DiscardHeldKeys() { keyboard_.DiscardTypedKeys(); }
    void SetWindowTitle(std::string_view title) { video_.SetTitle(title); }
    void SetDisplayLossHandler(DisplayLossHandler* handler) {
        video_.SetDisplayLossHandler(handler);
    }
    // Lines on the terminal the program was started from, whatever the screen shows.
    void ReportError(std::string_view line) { console_.WriteError(line); }
    void TellTerminal(std::string_view line) { console_.WriteTerminal(line); }
    // Exactly one character; an extended key gives NUL now and its scan code next.
    char WaitKey();
    // The next key whole, or "" once timeout_ms have passed without one.
    std::string WaitKeyFor(int timeout_ms);
    std::string InputLine();
    void Beep();
    // Writes the fatal error report and ends the program with the error's number as
    // its exit status. The location names the failing operation in the source.
    [[noreturn]] void FatalError(ErrorNumber error,
                                 std::source_location where = std::source_location::current());

    [[nodiscard]] DisplayMode Mode() const { return mode_; }
    [[nodiscard]] int TextColor() const { return text_.colour; }
    [[nodiscard]] int CursorRow() const { return text_.row; }
    [[nodiscard]] int CursorColumn() const { return text_.column; }

  private:
    // The one place where the end of input (a closed window, a stop signal) becomes the
    // program's ending: CloseRequested, which the program's entry answers as Q.
    static std::string KeyOrEnd(KeyRead read);
    void CheckColour(int colour, std::source_location where = std::source_location::current());

    Screen& screen_;
    TextLayer text_;
    KeyboardDevice& keyboard_;
    Console& console_;
    VideoOutput& video_;
    DisplayMode mode_ = DisplayMode::StartupText;
    std::optional<char> pendingScanCode_;
};

}  // namespace glyph
