// The name a source file gives its pointer: every writer of program source takes it
// from the output's file name, so ARROW.h and ARROW.pas name the same pointer alike.
#pragma once

#include <string>

namespace glyph {

// A C identifier made from a file name: its stem, other characters as '_', never a
// reserved identifier (no leading underscore, no double underscore) and never empty.
std::string IdentifierFor(const std::string& path);

}  // namespace glyph
