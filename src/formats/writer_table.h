// The writer of each format, as a table the command line looks up beside the readers'.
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

struct WriteRequest {
    const PointerImage& glyph;     // already without INVERTED pixels for a target that lacks them
    const std::string& output;     // the output path, "-" for standard output
    const std::string& inputName;  // for the files that say what they were made from
    int scale;                     // a PNG's pixel size
};

// The files to write, or nothing with error set.
using WriteFunction = std::optional<std::vector<OutputFile>> (*)(const WriteRequest& request,
                                                                 std::string& error);

struct WriterRow {
    FileFormat format;
    WriteFunction write;
};

// The hot spot the editor's binary and Basic Data files can hold: a pixel of the
// image. Any other is left out, and the file keeps 1, 1.
HotSpot EditorHotSpot(const PointerImage& glyph);

std::optional<std::vector<OutputFile>> WriteAs(FileFormat format, const WriteRequest& request,
                                               std::string& error);

}  // namespace glyph
