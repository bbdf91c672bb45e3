// Drawing on the screen: lines, boxes, fills, points and circles, all clipped.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace glyph {

// Two-corner shapes include both corners, whatever their order.
void DrawLine(Screen& screen, int x1, int y1, int x2, int y2, uint8_t colour);
void DrawBox(Screen& screen, int x1, int y1, int x2, int y2, uint8_t colour);
void FillBox(Screen& screen, int x1, int y1, int x2, int y2, uint8_t colour);
// Paints every pixel 4-connected to the seed without crossing the border colour.
// Scanline fill with an explicit stack, so a whole-screen fill needs no deep recursion.
void FloodFill(Screen& screen, int x, int y, uint8_t paint, uint8_t border);
void DrawCircle(Screen& screen, int x, int y, double radius, uint8_t colour);
// The arc from startAngle to endAngle (radians, counter-clockwise from the positive
// x axis as the screen shows it).
void DrawCircle(Screen& screen, int x, int y, double radius, uint8_t colour, double startAngle,
                double endAngle);

}  // namespace glyph
