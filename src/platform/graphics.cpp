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

void FloodFill(Screen& screen, int x, int y, uint8_t paint, uint8_t border) {
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) {
        return;
    }
    // Painted pixels are tracked apart from their colour: when the paint is neither
    // the border nor the colour inside, the screen alone cannot tell what is done.
    Screen::FillMarks& marks = screen.FloodFillMarks();
    const size_t pixelCount = static_cast<size_t>(kScreenWidth * kScreenHeight);
    if (marks.stamp.size() != pixelCount || marks.generation == UINT16_MAX) {
        marks.stamp.assign(pixelCount, 0);
        marks.generation = 0;
    }
    const uint16_t generation = ++marks.generation;
    uint16_t* visited = marks.stamp.data();
    auto open = [&](int px, int py) {
        const size_t index = static_cast<size_t>(py) * kScreenWidth + static_cast<size_t>(px);
        return visited[index] != generation && screen.RowPointer(py)[px] != border;
    };
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(x, y);
    while (!stack.empty()) {
        auto [seedX, seedY] = stack.back();
        stack.pop_back();
        if (!open(seedX, seedY)) {
            continue;
        }
        int left = seedX;
        while (left > 0 && open(left - 1, seedY)) {
            --left;
        }
        int right = seedX;
        while (right < kScreenWidth - 1 && open(right + 1, seedY)) {
            ++right;
        }
        uint8_t* row = screen.RowPointer(seedY);
        std::memset(row + left, paint, static_cast<size_t>(right - left + 1));
        std::fill_n(visited + static_cast<size_t>(seedY) * kScreenWidth + left, right - left + 1,
                    generation);
        for (int neighbourY : {seedY - 1, seedY + 1}) {
            if (neighbourY < 0 || neighbourY >= kScreenHeight) {
                continue;
            }
            // One seed per run of open pixels in the neighbouring row.
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                if (open(px, neighbourY)) {
                    if (!inRun) {
                        stack.emplace_back(px, neighbourY);
                        inRun = true;
                    }
                } else {
                    inRun = false;
                }
            }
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
