// The drawing primitives. Everything clips at the screen's edges without error,
// because the editor relies on boxes that reach x = 640 or y = 480.
#include "platform/graphics.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace glyph {

namespace {

void HorizontalSpan(Screen& screen, int x1, int x2, int y, uint8_t colour) {
    if (y < 0 || y >= kScreenHeight) {
        return;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kScreenWidth - 1);
    if (x1 > x2) {
        return;
    }
    std::memset(screen.RowPointer(y) + x1, colour, static_cast<size_t>(x2 - x1 + 1));
    screen.MarkRowsChanged(y, y);
}

}  // namespace

void DrawLine(Screen& screen, int x1, int y1, int x2, int y2, uint8_t colour) {
    if (y1 == y2) {
        HorizontalSpan(screen, x1, x2, y1, colour);
        return;
    }
    // Bresenham over the whole line; points off the screen are dropped one by one.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (true) {
        screen.SetPixel(x, y, colour);
        if (x == x2 && y == y2) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void DrawBox(Screen& screen, int x1, int y1, int x2, int y2, uint8_t colour) {
    DrawLine(screen, x1, y1, x2, y1, colour);
    DrawLine(screen, x1, y2, x2, y2, colour);
    DrawLine(screen, x1, y1, x1, y2, colour);
    DrawLine(screen, x2, y1, x2, y2, colour);
}

void FillBox(Screen& screen, int x1, int y1, int x2, int y2, uint8_t colour) {
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, kScreenHeight - 1);
    for (int y = top; y <= bottom; ++y) {
        HorizontalSpan(screen, x1, x2, y, colour);
    }
}

namespace {

// While a fill runs, painted pixels carry this bit: palette indices stop at 15, so a
// marked pixel can never be mistaken for an unpainted one of the paint colour, and a
// fill can pass through pixels that already had the paint colour. The marks are
// stripped once the fill is done.
constexpr uint8_t kFillMark = 0x10;

// Sixteen pixels at a time, through the compiler's portable vector types.
using Pixels16 = uint8_t __attribute__((vector_size(16)));
constexpr int kChunk = 16;

enum class Chunk { AllOpen, AllClosed, Mixed };

// A pixel is closed when it is the border or already painted.
inline Chunk Classify(const uint8_t* p, uint8_t border) {
#if defined(__SSE2__)
    // One instruction gathers the sixteen answers into a bit mask.
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i marks = _mm_set1_epi8(static_cast<char>(kFillMark));
    const __m128i closed =
        _mm_or_si128(_mm_cmpeq_epi8(pixels, _mm_set1_epi8(static_cast<char>(border))),
                     _mm_cmpeq_epi8(_mm_and_si128(pixels, marks), marks));
    const int mask = _mm_movemask_epi8(closed);
    return mask == 0 ? Chunk::AllOpen : mask == 0xFFFF ? Chunk::AllClosed : Chunk::Mixed;
#else
    Pixels16 pixels;
    std::memcpy(&pixels, p, sizeof pixels);
    const Pixels16 closed = (pixels == border) | ((pixels & kFillMark) != 0);
    uint64_t halves[2];
    std::memcpy(halves, &closed, sizeof halves);
    if ((halves[0] | halves[1]) == 0) {
        return Chunk::AllOpen;
    }
    if ((halves[0] & halves[1]) == ~uint64_t{0}) {
        return Chunk::AllClosed;
    }
    return Chunk::Mixed;
#endif
}

inline bool Open(uint8_t pixel, uint8_t border) {
    return pixel != border && (pixel & kFillMark) == 0;
}

using FillSpan = Screen::FillSpan;

// Pushes each run of open pixels of row y between left and right.
void PushRuns(Screen& screen, std::vector<FillSpan>& stack, int y, int left, int right,
              int direction, int parentLeft, int parentRight, uint8_t border) {
    const uint8_t* row = screen.RowPointer(y);
    int runStart = -1;
    auto close = [&](int end) {
        if (runStart >= 0) {
            stack.push_back({static_cast<int16_t>(runStart), static_cast<int16_t>(end),
                             static_cast<int16_t>(y), static_cast<int16_t>(direction),
                             static_cast<int16_t>(parentLeft), static_cast<int16_t>(parentRight)});
            runStart = -1;
        }
    };
    int x = left;
    while (x <= right) {
        if (x + kChunk <= right + 1) {
            const Chunk chunk = Classify(row + x, border);
            if (chunk == Chunk::AllOpen) {
                if (runStart < 0) {
                    runStart = x;
                }
                x += kChunk;
                continue;
            }
            if (chunk == Chunk::AllClosed) {
                close(x - 1);
                x += kChunk;
                continue;
            }
        }
        if (Open(row[x], border)) {
            if (runStart < 0) {
                runStart = x;
            }
        } else {
            close(x - 1);
        }
        ++x;
    }
    close(right);
}

}  // namespace

void FloodFill(Screen& screen, int x, int y, uint8_t paint, uint8_t border) {
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight ||
        !Open(screen.RowPointer(y)[x], border)) {
        return;
    }
    // Every run of non-border pixels in a row ends up either wholly painted or not at
    // all, because each paint spreads to the border on both sides. So a popped run
    // whose first pixel is painted is done, and the run a span was found from needs
    // no second scan: only what the new span reaches beyond it does.
    const uint8_t marked = static_cast<uint8_t>(paint | kFillMark);
    std::vector<FillSpan>& stack = screen.FloodFillStack();
    stack.clear();
    stack.push_back(
        {static_cast<int16_t>(x), static_cast<int16_t>(x), static_cast<int16_t>(y), 0, 0, -1});
    int top = y;
    int bottom = y;
    int leftmost = x;
    int rightmost = x;
    while (!stack.empty()) {
        const FillSpan span = stack.back();
        stack.pop_back();
        uint8_t* row = screen.RowPointer(span.y);
        if (!Open(row[span.left], border)) {
            continue;
        }
        int left = span.left;
        while (left >= kChunk && Classify(row + left - kChunk, border) == Chunk::AllOpen) {
            left -= kChunk;
        }
        while (left > 0 && Open(row[left - 1], border)) {
            --left;
        }
        int right = span.right;
        while (right + kChunk < kScreenWidth &&
               Classify(row + right + 1, border) == Chunk::AllOpen) {
            right += kChunk;
        }
        while (right < kScreenWidth - 1 && Open(row[right + 1], border)) {
            ++right;
        }
        std::memset(row + left, marked, static_cast<size_t>(right - left + 1));
        top = std::min(top, static_cast<int>(span.y));
        bottom = std::max(bottom, static_cast<int>(span.y));
        leftmost = std::min(leftmost, left);
        rightmost = std::max(rightmost, right);

        for (const int direction : {-1, 1}) {
            const int neighbourY = span.y + direction;
            if (neighbourY < 0 || neighbourY >= kScreenHeight) {
                continue;
            }
            if (direction == -span.direction) {
                // The row this span was found from: its own span is painted already.
                if (left < span.parentLeft) {
                    PushRuns(screen, stack, neighbourY, left, span.parentLeft - 1, direction, left,
                             right, border);
                }
                if (right > span.parentRight) {
                    PushRuns(screen, stack, neighbourY, span.parentRight + 1, right, direction,
                             left, right, border);
                }
            } else {
                PushRuns(screen, stack, neighbourY, left, right, direction, left, right, border);
            }
        }
    }
    for (int row = top; row <= bottom; ++row) {
        uint8_t* pixels = screen.RowPointer(row);
        int px = leftmost;
        for (; px + kChunk <= rightmost + 1; px += kChunk) {
            Pixels16 chunk;
            std::memcpy(&chunk, pixels + px, sizeof chunk);
            chunk &= static_cast<uint8_t>(~kFillMark);
            std::memcpy(pixels + px, &chunk, sizeof chunk);
        }
        for (; px <= rightmost; ++px) {
            pixels[px] &= static_cast<uint8_t>(~kFillMark);
        }
    }
    screen.MarkRowsChanged(top, bottom);
}

namespace {

// The eight symmetric points of the midpoint circle, each passed with its offset.
template <typename Plot>
void ForEachCirclePoint(double radius, Plot plot) {
    const int r = static_cast<int>(std::lround(radius));
    if (r <= 0) {
        plot(0, 0);
        return;
    }
    int dx = r;
    int dy = 0;
    int decision = 1 - r;
    while (dx >= dy) {
        for (auto [px, py] : {std::pair{dx, dy},
                              {dy, dx},
                              {-dy, dx},
                              {-dx, dy},
                              {-dx, -dy},
                              {-dy, -dx},
                              {dy, -dx},
                              {dx, -dy}}) {
            plot(px, py);
        }
        ++dy;
        if (decision < 0) {
            decision += 2 * dy + 1;
        } else {
            --dx;
            decision += 2 * (dy - dx) + 1;
        }
    }
}

}  // namespace

void DrawCircle(Screen& screen, int x, int y, double radius, uint8_t colour) {
    ForEachCirclePoint(radius, [&](int dx, int dy) { screen.SetPixel(x + dx, y + dy, colour); });
}

void DrawCircle(Screen& screen, int x, int y, double radius, uint8_t colour, double startAngle,
                double endAngle) {
    constexpr double kTurn = 2 * std::numbers::pi;
    auto normalised = [&](double angle) {
        angle = std::fmod(angle, kTurn);
        return angle < 0 ? angle + kTurn : angle;
    };
    const double start = normalised(startAngle);
    const double end = normalised(endAngle);
    ForEachCirclePoint(radius, [&](int dx, int dy) {
        // Screen y grows downwards; angles count upwards from the positive x axis.
        const double angle = normalised(std::atan2(-static_cast<double>(dy), dx));
        const bool inside =
            start <= end ? (angle >= start && angle <= end) : (angle >= start || angle <= end);
        if (inside) {
            screen.SetPixel(x + dx, y + dy, colour);
        }
    });
}

}  // namespace glyph
