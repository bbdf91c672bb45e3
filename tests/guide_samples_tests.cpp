// The user's guide shows the files the program writes; the samples must not drift.
#include <gtest/gtest.h>

#include "formats/editor/pointer_formats.h"
#include "model/pointer_shape.h"
#include "test_files.h"

namespace glyph {
namespace {

// The fenced block that follows "<!-- sample:NAME -->" in the guide.
std::string Sample(const std::string& guide, const std::string& name) {
    const size_t marker = guide.find("<!-- sample:" + name + " -->");
    if (marker == std::string::npos) {
        return "missing sample " + name;
    }
    const size_t start = guide.find("```\n", marker) + 4;
    const size_t end = guide.find("\n```", start);
    return guide.substr(start, end - start) + "\n";
}

std::string WithLineFeeds(std::string file) {
    std::string out;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') {
            continue;
        }
        out += file[i];
    }
    return out;
}

TEST(Guide, SamplesAreWhatTheProgramSavesForTheDefaultShape) {
    const std::string guide = testing::ReadWholeFile(GLYPH_SOURCE_DIR "/docs/GUIDE.md");
    ASSERT_FALSE(guide.empty());
    PointerShape shape;
    shape.LoadDefaultShape();
    EXPECT_EQ(Sample(guide, "binary"), WithLineFeeds(BinaryFormat(shape.image)));
    EXPECT_EQ(Sample(guide, "hexadecimal"), WithLineFeeds(HexadecimalFormat(shape.image)));
    EXPECT_EQ(Sample(guide, "basic"), WithLineFeeds(BasicDataFormat(shape.image)));
}

// The assembly example is printed whole; the copy a reader types in must be the one
// the DOSBox test builds and runs.
TEST(Guide, AssemblyExampleIsTheOneTheTestsRun) {
    const std::string guide = testing::ReadWholeFile(GLYPH_SOURCE_DIR "/docs/GUIDE.md");
    const std::string program =
        testing::ReadWholeFile(GLYPH_SOURCE_DIR "/examples/dos/pointer.asm");
    ASSERT_FALSE(program.empty());
    const size_t marker = guide.find("<!-- example:pointer.asm -->");
    ASSERT_NE(marker, std::string::npos);
    const size_t start = guide.find('\n', guide.find("```", marker)) + 1;
    const size_t end = guide.find("\n```", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(guide.substr(start, end + 1 - start), program);
}

}  // namespace
}  // namespace glyph
