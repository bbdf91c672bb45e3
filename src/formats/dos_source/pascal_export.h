// The pointer as a Pascal unit for Free Pascal's go32v2 target and Turbo Pascal.
#pragma once

#include <string>
#include <vector>

#include "formats/inverted_stand_ins.h"
#include "formats/named_pointer.h"

namespace glyph {

// A unit named identifier (so the file must be identifier.pas) with the words, the
// hot spot and identifier_set_pointer, which calls function 9: through the transfer
// buffer and realintr under go32v2, with the array's own address in real mode.
std::string WritePascalUnit(const PointerImage& image, const std::string& identifier,
                            const std::string& sourceName);

// Whether a word is reserved in Turbo Pascal or in any of Free Pascal's modes (case
// ignored, as Pascal ignores it), so that no unit can be named by it.
bool IsPascalReservedWord(const std::string& word);

// One unit named unit holding several pointers, each with its constants and function.
std::string WritePascalUnitSet(const std::vector<NamedPointer>& pointers, const std::string& unit);

}  // namespace glyph
