// Mode, colour, cursor, drawing and keys. Drawing calls pass their colour explicitly;
// only printed text takes the persistent text colour.
#include "platform/display.h"

#include "platform/graphics.h"
#include "platform/line_entry.h"

namespace glyph {

// Checks the program's drawing, text and key requests and passes them on to the screen, the text
// layer and the backend. mode_ decides where printed text goes: to the text layer between
// EnterGraphicsMode and LeaveGraphicsMode, otherwise to the terminal. Every key read passes
// through KeyOrEnd, which turns the end of input into an exception. ReadKey, WaitKey and InputLine
// also share pendingScanCode_, the second half of an extended key that WaitKey has split.
Display::Display(Screen& screen, const Font& font, KeyboardDevice& keyboard, Console& console,
                 VideoOutput& video)
    : screen_(screen), text_(screen, font), keyboard_(keyboard), console_(console), video_(video) {}

void Display::EnterGraphicsMode() {
    std::string error;
    if (!video_.OpenGraphics(error)) {
        console_.WriteError("glyphmonger: " + error + "\n");
        // Thrown before mode_ or the screen is touched, so a failed start keeps printing on the
        // terminal.
        throw ProgramEnd{1};
    }
    mode_ = DisplayMode::Graphics;
    FillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
    screen_.ClearTextRecord();
    text_.row = 1;
    text_.column = 1;
    text_.colour = 15;
}

void Display::LeaveGraphicsMode(std::optional<int> colourSwitch, std::optional<int> page) {
    // The colour switch only matters to composite monitors and the program uses page
    // 0 alone, so both arguments change nothing here.
    static_cast<void>(colourSwitch);
    static_cast<void>(page);
    // Without an open graphics screen there is nothing to close, but the mode, cursor and colour
    // are reset all the same.
    if (mode_ == DisplayMode::Graphics) {
        video_.CloseGraphics();
    }
    mode_ = DisplayMode::TextAfterGraphics;
    text_.row = 1;
    text_.column = 1;
    text_.colour = 7;
}

void Display::SetTextWidth(int columns) {
    // The text screen already has 80 columns whenever the program asks for 80.
    if (columns != kTextColumns) {
        FatalError(ErrorNumber::IllegalFunctionCall);
    }
}

void Display::ClearScreen() {
    // Unqualified, FillBox would find the member, which hides the free function of that name.
    glyph::FillBox(screen_, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
    screen_.ClearTextRecord();
    text_.row = 1;
    text_.column = 1;
}

// The default for where is evaluated in the calling method, so a fatal report names the drawing
// operation and not this check.
void Display::CheckColour(int colour, std::source_location where) {
    if (colour < 0 || colour > 15) {
        FatalError(ErrorNumber::IllegalFunctionCall, where);
    }
}

void Display::SetTextColor(int colour) {
    CheckColour(colour);
    text_.colour = colour;
}

void Display::Locate(int row, int column) {
    if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
        FatalError(ErrorNumber::IllegalFunctionCall);
    }
    text_.row = row;
    text_.column = column;
}

void Display::PrintText(std::string_view text, bool lineEnd) {
    if (mode_ != DisplayMode::Graphics) {
        // Text mode is the terminal the program was started from.
        std::string line(text);
        if (lineEnd) {
            line += '\n';
        }
        console_.WriteTerminal(line);
        return;
    }
    if (!text.empty()) {
        text_.PrintItem(text);
    }
    if (lineEnd) {
        text_.LineEnd();
    }
}

void Display::PrintNumber(int16_t value) {
    // The sign is added apart from the digits: 5 prints as " 5 " and -5 as "-5 ". For -32768 the
    // magnitude is 32768, which int holds and int16_t cannot.
    const std::string digits = std::to_string(value < 0 ? -static_cast<int>(value) : value);
    PrintText((value < 0 ? "-" : " ") + digits + " ", false);
}

void Display::DrawLine(int x1, int y1, int x2, int y2, int colour) {
    // Has to come before the cast, which would turn 256 into a valid 0.
    CheckColour(colour);
    glyph::DrawLine(screen_, x1, y1, x2, y2, static_cast<uint8_t>(colour));
}

void Display::DrawBox(int x1, int y1, int x2, int y2, int colour) {
    CheckColour(colour);
    glyph::DrawBox(screen_, x1, y1, x2, y2, static_cast<uint8_t>(colour));
}

void Display::FillBox(int x1, int y1, int x2, int y2, int colour) {
    CheckColour(colour);
    glyph::FillBox(screen_, x1, y1, x2, y2, static_cast<uint8_t>(colour));
}

void Display::FloodFill(int x, int y, int paintColour, int borderColour) {
    CheckColour(paintColour);
    CheckColour(borderColour);
    glyph::FloodFill(screen_, x, y, static_cast<uint8_t>(paintColour),
                     static_cast<uint8_t>(borderColour));
}

void Display::SetPixel(int x, int y, int colour) {
    CheckColour(colour);
    screen_.SetPixel(x, y, static_cast<uint8_t>(colour));
}

void Display::DrawCircle(int x, int y, double radius, int colour) {
    CheckColour(colour);
    glyph::DrawCircle(screen_, x, y, radius, static_cast<uint8_t>(colour));
}

void Display::DrawCircle(int x, int y, double radius, int colour, double startAngle,
                         double endAngle) {
    CheckColour(colour);
    glyph::DrawCircle(screen_, x, y, radius, static_cast<uint8_t>(colour), startAngle, endAngle);
}

std::string Display::ReadKey() {
    // The second half of a split extended key is handed out first, without asking the keyboard;
    // otherwise a newer key would overtake it.
    if (pendingScanCode_) {
        const char scanCode = *pendingScanCode_;
        pendingScanCode_.reset();
        return std::string(1, scanCode);
    }
    return KeyOrEnd(keyboard_.PollKey());
}

std::string Display::KeyOrEnd(KeyRead read) {
    if (read.ended) {
        throw CloseRequested{};
    }
    return std::move(read.key);
}

std::string Display::WaitKeyFor(int timeout_ms) {
    return KeyOrEnd(keyboard_.WaitForKeyFor(timeout_ms));
}

char Display::WaitKey() {
    if (pendingScanCode_) {
        const char scanCode = *pendingScanCode_;
        pendingScanCode_.reset();
        return scanCode;
    }
    const std::string key = KeyOrEnd(keyboard_.WaitForKey());
    // Two characters mean an extended key: for NUL and 'H', NUL is returned now and 'H' is kept
    // for the next ReadKey, WaitKey or InputLine.
    if (key.size() == 2) {
        pendingScanCode_ = key[1];
    }
    // An empty key also gives NUL, but leaves no scan code pending.
    return key.empty() ? '\0' : key[0];
}

std::string Display::InputLine() {
    auto nextKey = [this](int timeout_ms) {
        // A scan code left over from an earlier WaitKey is a key of its own, as it was
        // for the PC's line input.
        if (pendingScanCode_) {
            const char scanCode = *pendingScanCode_;
            pendingScanCode_.reset();
            return std::string(1, scanCode);
        }
        return KeyOrEnd(keyboard_.WaitForKeyFor(timeout_ms));
    };
    // When input ends, nextKey throws CloseRequested into Run instead of returning a key.
    LineEntry entry(text_, nextKey, [this] { Beep(); });
    return entry.Run();
}

void Display::Beep() {
    console_.Bell();
}

}  // namespace glyph
