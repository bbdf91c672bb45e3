// XCB's XKB protocol header, which names a structure field `explicit`, a C++ keyword:
// the field is renamed while the header is read. Nothing here uses that field.
#pragma once

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define explicit explicit_components
#include <xcb/xkb.h>
#undef explicit
// NOLINTEND(cppcoreguidelines-macro-usage)
