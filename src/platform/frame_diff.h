// Which part of a frame changed since the one shown before it, so that a backend
// converts and sends only that rectangle.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace glyph {

// Inclusive bounds in screen pixels.
struct ChangedArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ChangedArea&) const = default;
};

// The smallest rectangle holding every pixel where two 640 x 480 frames differ, or
// nothing when they are equal.
std::optional<ChangedArea> FindChangedArea(std::span<const uint8_t> now,
                                           std::span<const uint8_t> before);

}  // namespace glyph
