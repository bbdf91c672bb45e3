// Writing a pointer in any format through its registry row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/inverted_stand_ins.h"
#include "formats/output_file.h"
#include "formats/pointer_readers.h"
#include "formats/registry.h"
#include "model/pointer_shape.h"

namespace glyph {

// The hot spot the editor's binary and Basic Data files can hold: a pixel of the
// image. Any other is left out, and the file keeps 1, 1.
HotSpot EditorHotSpot(const PointerImage& image);

// Why a file of format cannot be named output (the identifier its language would have
// to take from the name), or nothing when it can.
std::optional<std::string> OutputNameRefusal(FileFormat format, const std::string& output);

// The files to write, or nothing with error set.
std::optional<std::vector<OutputFile>> WriteAs(FileFormat format, const WriteRequest& request,
                                               std::string& error);

// The bytes of a format written as one file (the editor's save takes them to its own
// safe write); nothing with error set for a format that cannot be.
std::optional<std::string> WrittenBytes(FileFormat format, const PointerImage& image,
                                        std::string& error);

}  // namespace glyph
