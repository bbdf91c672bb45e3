// Drawing speed beside a plain memset of the screen, the floor of any full repaint.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "editor/editor_screen.h"
#include "platform/graphics.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace glyph {
namespace {

// Times fills and a full editor redraw against a memset over a buffer of kScreenWidth *
// kScreenHeight bytes. Each benchmark builds its screen or session before the timed loop, so the
// loop measures only the drawing. ClobberMemory ends each pass so that the compiler must treat the
// pixels as used and cannot drop the writes.
void BM_MemsetScreen(benchmark::State& state) {
    std::vector<uint8_t> pixels(kScreenWidth * kScreenHeight);
    uint8_t colour = 0;
    for (auto _ : state) {
        std::memset(pixels.data(), colour++ & 15, pixels.size());
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetScreen);

void BM_FillBoxScreen(benchmark::State& state) {
    Screen screen;
    uint8_t colour = 0;
    for (auto _ : state) {
        FillBox(screen, 0, 0, 639, 479, colour++ & 15);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillBoxScreen);

void BM_FloodFillScreen(benchmark::State& state) {
    Screen screen;
    uint8_t colour = 1;
    for (auto _ : state) {
        // No pixel has the border colour: the fill covers the whole screen.
        FloodFill(screen, 320, 240, colour, 15);
        // Keeps the colour within 1 to 14 (14 gives 14 % 14 + 1 = 1), so a fill never paints with
        // 15, the border colour passed to FloodFill, and each pass differs from the one before.
        colour = static_cast<uint8_t>(colour % 14 + 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloodFillScreen);

void BM_FloodFillGridCell(benchmark::State& state) {
    Screen screen;
    DrawBox(screen, 0, 0, 18, 18, 7);
    uint8_t colour = 0;
    for (auto _ : state) {
        // Skips 7, the box's own colour: at 7 the fill uses 8 and the next line moves on to 9, so
        // the passes run 6, 8, 9 and wrap from 15 to 0.
        FloodFill(screen, 5, 5, colour == 7 ? ++colour : colour, 7);
        colour = static_cast<uint8_t>((colour + 1) & 15);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloodFillGridCell);

void BM_DrawEditorScreen(benchmark::State& state) {
    const FontLoad font = LoadConsoleFont();
    if (!font.font) {
        state.SkipWithError(font.error.c_str());
        return;
    }
    HeadlessBackend backend;
    Machine machine(backend, *font.font);
    EditorSession session(machine.display, machine.mouse);
    machine.display.EnterGraphicsMode();
    machine.mouse.MouseReset();
    session.shape.LoadDefaultShape();
    for (auto _ : state) {
        DrawEditorScreen(session);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawEditorScreen);

}  // namespace
}  // namespace glyph
