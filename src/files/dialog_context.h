// What the save and load dialogs work with, handed to them by the editor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/mask_rows.h"
#include "platform/display.h"
#include "platform/mouse_layer.h"

namespace glyph {

struct DialogContext {
    Display& display;
    MouseLayer& mouse;
    // The edited image and its hot spot: a save writes them, a load replaces them.
    MaskRows& maskRows;
    int16_t& hotSpotX;
    int16_t& hotSpotY;
    // Where files are saved and listed.
    const std::filesystem::path& directory;
    // Index 0 is never used; entries 1 to n are the names of the last listing.
    std::vector<std::string>& fileList;
};

}  // namespace glyph
