// glibc's malloc_trim; elsewhere (the web page's allocator) nothing is handed back.
#include "platform/freed_memory.h"

// Any header of the C library says which library it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace glyph {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace glyph
