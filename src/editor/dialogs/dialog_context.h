// What the save and load dialogs work with, handed to them by the editor.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/pointer_image.h"
#include "platform/display.h"
#include "platform/mouse_layer.h"

namespace glyph {

struct DialogContext {
    Display& display;
    MouseLayer& mouse;
    // The edited image: a save writes it, a load replaces it.
    PointerImage& image;
    // Where files are saved and listed.
    const std::filesystem::path& directory;
    // Index 0 is never used; entries 1 to n are the names of the last listing.
    std::vector<std::string>& fileList;
};

}  // namespace glyph
