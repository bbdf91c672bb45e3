// File names between the editor's code page 437 text and the system's UTF-8 names,
// and the listing's order and 12-character picker names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glyph {

// A typed name (code page 437 bytes, as the line entry holds them) as the UTF-8 name
// it is stored under. ASCII stays as it is.
std::string Cp437ToUtf8(std::string_view typed);

// A UTF-8 name in the code page 437 characters the screen shows: each character that
// code page 437 has becomes its byte, any other character, and any byte that is not
// part of a well-formed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp437(std::string_view name);

// A name as the screen shows it, for the window's title: the characters of
// Utf8ToCp437's form back in UTF-8, the control characters as the glyphs the screen
// draws for them. The result is always well-formed UTF-8, whatever bytes the name holds.
std::string ShownName(std::string_view name);

// Whether DOS would take the file name part of a typed name (what follows its last
// '/'): none of the wildcards * and ?, the characters " + , : ; < = > [ ] | and the
// backslash, or a control character. A file with another name could not be copied to
// the DOS machines these pointers are for, so the save refuses it as DOS did.
bool DosAcceptsFileName(std::string_view typed);

// Sorts names by their bytes with ASCII letters compared without case; names that
// differ only in case keep a fixed order (upper case first).
void SortNamesIgnoringCase(std::vector<std::string>& names);

// The names the picker shows for a listing (index 0 unused, as in the list): a name
// whose code page 437 form fits the 12-character field and looks like no other name's
// is shown as it is; every other name is shortened as DOS showed long names, up to 6
// characters of its base in upper case, "~N" and up to 3 characters of its extension
// (A_VERY~1.BIN), with N counting up so that no two entries look the same.
std::vector<std::string> PickerNames(const std::vector<std::string>& fullNames);

}  // namespace glyph
