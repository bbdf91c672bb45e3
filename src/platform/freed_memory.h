// Giving the system back the memory the program has freed.
#pragma once

namespace glyph {

// The C library keeps freed memory for the program's next allocations; after a big
// passing use (a listing of a million names) that would stay resident for the rest of
// the session. Where the library can, it hands what it holds free back now.
void ReturnFreedMemory();

}  // namespace glyph
