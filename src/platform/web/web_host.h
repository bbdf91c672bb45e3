// The page's side of the web backend: functions of our JavaScript library.
#pragma once

#include <cstdint>

extern "C" {

// What an input event is, in the first field that glyph_web_next_event fills.
enum GlyphWebEventKind : int32_t {
    kGlyphWebNoEvent = 0,
    kGlyphWebPointerMove = 1,  // x, y in screen pixels, possibly outside the screen
    kGlyphWebButtonDown = 2,   // button: 0 left, 2 right (MouseEvent.button)
    kGlyphWebButtonUp = 3,
    // A finger's move during a touch drag: x, y as for a move; each is seen by a pass
    // of its own, so the drag paints every cell it crosses.
    kGlyphWebTouchMove = 4,
};

// Starts listening to the canvas and the page; the palette is 16 0xRRGGBB values.
void glyph_web_open(const uint32_t* palette);
void glyph_web_close(void);
// Takes the oldest queued mouse event into fields[0..2] and returns its kind,
// kGlyphWebNoEvent when none is queued, or when the oldest is a touch move and
// beforeTouchMove is nonzero (it is left for the next call).
int32_t glyph_web_next_event(int32_t* fields, int32_t beforeTouchMove);
// Sleeps until an event arrives or timeout_ms passes (never when negative).
void glyph_web_wait(int32_t timeout_ms);
// Ends the current wait once the event handler that calls it has returned.
void glyph_web_wake(void);
// Draws the rectangle of a 640 x 480 frame of palette indices onto the canvas.
void glyph_web_present(const uint8_t* indices, int32_t left, int32_t top, int32_t width,
                       int32_t height);
// The bell through Web Audio, or seen on the page when audio is not allowed yet.
void glyph_web_bell(void);
// Puts UTF-8 text on the browser's clipboard; 0 when the page has no clipboard. The
// browser writes it after the call, and rings the bell itself when it refuses.
int32_t glyph_web_copy(const char* text, int32_t length);
// Sleeps until the browser hands over the clipboard's text, then returns it as a
// string the caller frees, or null when there is none or the browser refused it.
char* glyph_web_paste(void);
// Program output for the page's message line: stream 1 text, 2 errors.
void glyph_web_write(int32_t stream, const char* text, int32_t length);
void glyph_web_ended(int32_t exit_status);
// The page's title, UTF-8.
void glyph_web_set_title(const char* title, int32_t length);
// Hands the page what the program shows it (src/web/main.cpp's PageView), for
// glyph_web_keep_unsaved, glyph_web_screen_text and glyph_web_keyboard_cell.
void glyph_web_set_session(void* view);
}
