// The drawing primitives. Everything clips at the screen's edges without error,
// because the editor relies on boxes that reach x = 640 or y = 480.
#include "platform/graphics.h"

#include <algorithm>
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
    screen.MarkChanged();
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
constexpr uint64_t kEveryByte = 0x0101010101010101ull;

// True when every one of the 8 pixels at p is open: not the border, not yet painted.
inline bool AllOpen(const uint8_t* p, uint64_t borderBytes) {
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const uint64_t equalBorder = word ^ borderBytes;
    const bool hasBorder = ((equalBorder - kEveryByte) & ~equalBorder & (kEveryByte << 7)) != 0;
    return !hasBorder && (word & (kEveryByte * kFillMark)) == 0;
}

// True when every one of the 8 pixels at p is painted already, or all are the border.
inline bool AllClosed(const uint8_t* p, uint64_t borderBytes) {
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    constexpr uint64_t kMarks = kEveryByte * kFillMark;
    return (word & kMarks) == kMarks || word == borderBytes;
}

inline bool Open(uint8_t pixel, uint8_t border) {
    return pixel != border && (pixel & kFillMark) == 0;
}

// Pushes one seed for each run of open pixels in row y between left and right.
void SeedRuns(Screen& screen, std::vector<std::pair<int, int>>& stack, int y, int left, int right,
              uint8_t border) {
    const uint8_t* row = screen.RowPointer(y);
    const uint64_t borderBytes = kEveryByte * border;
    bool inRun = false;
    int x = left;
    while (x <= right) {
        if (x + 8 <= right + 1) {
            if (AllOpen(row + x, borderBytes)) {
                if (!inRun) {
                    stack.emplace_back(x, y);
                    inRun = true;
                }
                x += 8;
                continue;
            }
            if (AllClosed(row + x, borderBytes)) {
                inRun = false;
                x += 8;
                continue;
            }
        }
        const bool open = Open(row[x], border);
        if (open && !inRun) {
            stack.emplace_back(x, y);
        }
        inRun = open;
        ++x;
    }
}

}  // namespace

void FloodFill(Screen& screen, int x, int y, uint8_t paint, uint8_t border) {
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) {
        return;
    }
    const uint8_t marked = static_cast<uint8_t>(paint | kFillMark);
    const uint64_t borderBytes = kEveryByte * border;
    std::vector<std::pair<int, int>>& stack = screen.FloodFillStack();
    stack.clear();
    stack.emplace_back(x, y);
    int top = y;
    int bottom = y;
    int leftmost = x;
    int rightmost = x;
    while (!stack.empty()) {
        const auto [seedX, seedY] = stack.back();
        stack.pop_back();
        uint8_t* row = screen.RowPointer(seedY);
        if (!Open(row[seedX], border)) {
            continue;
        }
        int left = seedX;
        while (left >= 8 && AllOpen(row + left - 8, borderBytes)) {
            left -= 8;
        }
        while (left > 0 && Open(row[left - 1], border)) {
            --left;
        }
        int right = seedX;
        while (right + 8 < kScreenWidth && AllOpen(row + right + 1, borderBytes)) {
            right += 8;
        }
        while (right < kScreenWidth - 1 && Open(row[right + 1], border)) {
            ++right;
        }
        std::memset(row + left, marked, static_cast<size_t>(right - left + 1));
        top = std::min(top, seedY);
        bottom = std::max(bottom, seedY);
        leftmost = std::min(leftmost, left);
        rightmost = std::max(rightmost, right);
        if (seedY > 0) {
            SeedRuns(screen, stack, seedY - 1, left, right, border);
        }
        if (seedY < kScreenHeight - 1) {
            SeedRuns(screen, stack, seedY + 1, left, right, border);
        }
    }
    constexpr uint64_t kUnmark = ~(kEveryByte * kFillMark);
    for (int row = top; row <= bottom; ++row) {
        uint8_t* pixels = screen.RowPointer(row);
        int px = leftmost;
        for (; px + 8 <= rightmost + 1; px += 8) {
            uint64_t word = 0;
            std::memcpy(&word, pixels + px, sizeof word);
            word &= kUnmark;
            std::memcpy(pixels + px, &word, sizeof word);
        }
        for (; px <= rightmost; ++px) {
            pixels[px] &= static_cast<uint8_t>(~kFillMark);
        }
    }
    screen.MarkChanged();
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
