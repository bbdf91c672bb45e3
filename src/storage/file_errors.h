// The file errors the dialogs can meet, and how an operating-system error maps onto them.
#pragma once

#include "platform/error_numbers.h"

namespace glyph {

// A file error is one of the program's error numbers; None is success.
using FileError = ErrorNumber;

enum class FileAction { OpenForReading, Create, Write };

// Maps an operating-system error onto the error table; what fits no row is a
// device I/O error.
FileError FileErrorFromErrno(int errnoValue, FileAction action);

}  // namespace glyph
