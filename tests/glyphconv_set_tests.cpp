// glyphconv's files of several pointers read back as one pointer: the first, and a warning that
// says so.
#include <gtest/gtest.h>

#include <sstream>

#include "formats/editor/pointer_formats.h"
#include "glyphconv/glyphconv_cli.h"
#include "glyphconv_cli_run.h"
#include "model/pointer_image.h"
#include "model/pointer_shape.h"
#include "test_files.h"

namespace glyph {
namespace {

using testing::Cli;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// Each set format glyphconv reads back, made from three pointers of which the first
// has its own hot spot: read as a single pointer it gives the first, hot spot and all,
// and says that the file held three; the file of one pointer says nothing of a set.
TEST(GlyphconvSets, ASetReadAsOnePointerTakesTheFirstAndSaysSo) {
    TemporaryDirectory dir;
    PointerImage arrow = PointerImage::DefaultArrow();
    arrow.hotSpot = {7, 3};
    PointerImage blank = PointerImage::Blank();
    const std::string first = BinaryFormat(arrow);
    WriteWholeFile(dir / "FIRST.BIN", first);
    WriteWholeFile(dir / "SECOND.BIN", BinaryFormat(blank));
    blank.hotSpot = {2, 2};
    WriteWholeFile(dir / "THIRD.BIN", BinaryFormat(blank));
    const std::string a = (dir / "FIRST.BIN").string();
    const std::string b = (dir / "SECOND.BIN").string();
    const std::string c = (dir / "THIRD.BIN").string();
    // Not set.pas: a Pascal unit cannot be named after a reserved word.
    for (const std::string output : {"shapes.h", "shapes.asm", "shapes.pas", "shapes.bi"}) {
        const std::string set = (dir / output).string();
        Cli cli;
        ASSERT_EQ(cli.Run({a, b, c, set}), 0) << output << ": " << cli.err.str();
        ASSERT_EQ(cli.Run({set, "--to", "bin", "-"}), 0) << output << ": " << cli.err.str();
        EXPECT_EQ(cli.out.str(), first) << output;
        EXPECT_EQ(cli.err.str(),
                  "glyphconv: warning: " + set + ": a set of 3 pointers; took the first\n")
            << output;
        const std::string single = (dir / ("one-" + output)).string();
        ASSERT_EQ(cli.Run({a, single}), 0) << output << ": " << cli.err.str();
        ASSERT_EQ(cli.Run({single, "--to", "bin", "-"}), 0) << output << ": " << cli.err.str();
        EXPECT_EQ(cli.out.str(), first) << output;
        EXPECT_EQ(cli.err.str(), "") << output;
    }
}

}  // namespace
}  // namespace glyph
