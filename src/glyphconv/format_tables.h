// The reader and the writer of each format, as two tables the command line looks up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glyphconv/conversion_result.h"
#include "glyphconv/import_options.h"
#include "glyphconv/output_files.h"
#include "glyphconv/pointer_file_format.h"

namespace glyph {

using ReadFunction = ReadResult (*)(std::string_view bytes, const std::string& name,
                                    const ImportOptions& options);

struct ReaderRow {
    FileFormat format;
    ReadFunction read;
};

struct WriteRequest {
    const PointerGlyph& glyph;  // already without INVERTED pixels for a target that lacks them
    const std::string& output;  // the output path, "-" for standard output
    const std::string& inputName;  // for the files that say what they were made from
    int scale;                  // a PNG's pixel size
};

// The files to write, or nothing with error set.
using WriteFunction = std::optional<std::vector<OutputFile>> (*)(const WriteRequest& request,
                                                                 std::string& error);

struct WriterRow {
    FileFormat format;
    WriteFunction write;
};

ReadResult ReadAs(FileFormat format, std::string_view bytes, const std::string& name,
                  const ImportOptions& options);
std::optional<std::vector<OutputFile>> WriteAs(FileFormat format, const WriteRequest& request,
                                               std::string& error);

}  // namespace glyph
