// The history of single images, built once here.
#include "model/undo_history.h"

namespace glyph {

// The history's bound in memory is its capacity in whole images of this size.
static_assert(sizeof(PointerImage) == 68, "an image is its two planes and a hot spot");

template class UndoHistoryOf<PointerImage>;

}  // namespace glyph
