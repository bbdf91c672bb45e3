// PNG pictures read back as pointers, and the PNG decoder the Windows cursor reader
// shares for its PNG-compressed images.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/conversion_result.h"
#include "formats/import_options.h"
#include "formats/raster/pointer_raster.h"

namespace glyph {

// glyphconv writes an INVERTED pixel into a PNG as opaque magenta (when asked to keep it),
// so that its own pictures read back whole.
inline constexpr unsigned kInvertedPngColour = 0xFF00FF;

// Decodes a PNG into straight-alpha RGBA, refusing pictures larger than kLargestPicture
// before their pixels are unpacked. pixels receives width * height * 4 bytes. The
// chunks no pixel needs are never read; cost, when given, counts them.
bool DecodePng(std::string_view bytes, std::string& pixels, int& width, int& height,
               std::string& error, ReadCost* cost = nullptr);

// Transparent UNCHANGED, opaque black BLACK, opaque white WHITE, opaque magenta
// INVERTED; anything else approximated and counted.
ReadResult ReadPngPointer(std::string_view bytes, const std::string& name,
                          const ImportOptions& options);

}  // namespace glyph
