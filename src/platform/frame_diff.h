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

// The smallest rectangle holding both; nothing joined with an area is that area.
[[nodiscard]] ChangedArea Join(const ChangedArea& a, const ChangedArea& b);
[[nodiscard]] std::optional<ChangedArea> Join(const std::optional<ChangedArea>& a,
                                              const std::optional<ChangedArea>& b);
// The part of an area on a 640 x 480 screen; nothing when it lies wholly outside.
[[nodiscard]] std::optional<ChangedArea> OnScreen(const ChangedArea& area);

// The smallest rectangle holding every pixel where two 640 x 480 frames differ, or
// nothing when they are equal; only the pixels within the given area are compared,
// so that the work grows with the area.
std::optional<ChangedArea> FindChangedArea(std::span<const uint8_t> now,
                                           std::span<const uint8_t> before);
std::optional<ChangedArea> FindChangedArea(std::span<const uint8_t> now,
                                           std::span<const uint8_t> before,
                                           const ChangedArea& within);

}  // namespace glyph
