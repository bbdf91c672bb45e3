// glibc's malloc_trim; elsewhere (the web page's allocator) nothing is handed back.
#include "platform/freed_memory.h"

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
