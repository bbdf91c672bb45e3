// The hot spot is the pixel of the cell the user chooses.
#include "editor/hot_spot_command.h"

#include <optional>

#include "editor/cell_choice.h"

namespace glyph {

bool ChooseHotSpot(EditorSession& session, const PassInput& input) {
    const std::optional<GridCell> cell = ChooseCell(session, input.pointer, "Hot spot: click cell");
    if (!cell) {
        return false;
    }
    session.shape.image.hotSpot = {static_cast<int16_t>(cell->PixelX()),
                                   static_cast<int16_t>(cell->PixelY())};
    return true;
}

}  // namespace glyph
