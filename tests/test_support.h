// Everything the tests share, for a test that uses all of it; a test that uses less
// includes only the header of what it uses: test_files.h, test_images.h or
// editor_harness.h (which brings the whole editor).
#pragma once

#include "editor_harness.h"
#include "test_files.h"
#include "test_images.h"
