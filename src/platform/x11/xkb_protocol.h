// XCB's XKB protocol header, which names a structure field `explicit`, a C++ keyword:
// the field is renamed while the header is read. Nothing here uses that field. Clang
// warns of any keyword hidden by a macro; here that is the whole point, for these lines.
#pragma once

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_components
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)
