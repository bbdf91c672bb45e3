// Windows animated cursors read as the frame they show first: glyphconv's own and ones
// built chunk by chunk, with the faults a damaged or hostile file can have.
#include <gtest/gtest.h>

#include "formats/pointer_readers.h"
#include "formats/registry.h"
#include "formats/windows/animated_cursor_reader.h"
#include "formats/windows/animated_cursor_writer.h"
#include "formats/windows/windows_cursor_writer.h"
#include "hostile_files.h"
#include "model/little_endian.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::DefaultImage;
using testing::SolidImage;
using testing::WithHotSpot;

// The chunks and the header as hostile_files.h builds them for the bounds tests.
std::string Chunk(std::string_view id, const std::string& data) {
    return hostile::RiffChunk(id, data);
}

// Flag 1 says that the frames are stored as whole cursor files, flag 2 that the steps follow the
// "seq " chunk; 3 sets both.
std::string Header(uint32_t frames, uint32_t flags) {
    return hostile::AnimatedCursorHeader(frames, flags);
}

// An animated cursor of the chunks given after the form, the RIFF size exact.
std::string Ani(const std::string& chunks) {
    return Chunk("RIFF", "ACON" + chunks);
}

// Each frame becomes a complete cursor file inside its own "icon" chunk. The list's data opens
// with its type, "fram", which is what tells it from other LIST chunks such as INFO.
std::string Frames(const std::vector<PointerImage>& frames) {
    std::string list = "fram";
    for (const PointerImage& frame : frames) {
        list += Chunk("icon", WriteWindowsCursor(frame));
    }
    return Chunk("LIST", list);
}

// Two steps, the given frame and then frame 0, as 32-bit numbers counted from 0. Sequence(2) over
// arrow, white and black therefore shows black, then arrow, while the reader's warning counts from
// 1 and calls the first of them frame 3.
std::string Sequence(uint32_t first) {
    std::string steps;
    Put32(steps, first);
    Put32(steps, 0);
    return Chunk("seq ", steps);
}

// Each frame has its own picture and its own hot spot, so taking the wrong frame or losing a hot
// spot both show up as an unequal image.
TEST(AnimatedCursor, TheFrameShownFirstIsRead) {
    const PointerImage arrow = WithHotSpot(DefaultImage(), {0, 0});
    const PointerImage white = WithHotSpot(SolidImage(Pen::White), {9, 4});
    const PointerImage black = WithHotSpot(SolidImage(Pen::Black), {15, 15});
    const std::string frames = Frames({arrow, white, black});
    std::string longRiff = Ani(Chunk("anih", Header(3, 1)) + frames);
    std::string longSize;
    Put32(longSize, static_cast<uint32_t>(longRiff.size() + 1000));
    // The RIFF size is the four bytes after the four of the id. Only that number changes, to 1000
    // more than the whole file holds; the chunks inside keep their exact sizes.
    longRiff.replace(4, 4, longSize);
    struct Case {
        const char* name;
        std::string bytes;
        PointerImage want;
        const char* warning;  // empty: none
        // Stays empty where the reader offers no animation: for a single frame, and where a later
        // frame cannot be read.
        std::vector<PointerImage> steps;  // every frame, in the order they show
    };
    const char* first = "a.ani: an animated cursor; took the first frame";
    const std::vector<PointerImage> all = {arrow, white, black};
    // The rate chunk's 8 bytes are two 32-bit values, one for each step of Sequence(2). In the
    // case of too many icons the header's count of 1 wins over the three in the list, so the file
    // reads as a still image with no warning.
    const Case cases[] = {
        {"glyphconv's own", WriteAnimatedCursor({arrow, white, black}, 100), arrow, first, all},
        {"one frame", WriteAnimatedCursor({white}, 100), white, "", {}},
        // The header's second flag makes the steps follow the sequence.
        {"a sequence that starts at the last frame",
         Ani(Chunk("anih", Header(3, 3)) + Chunk("rate", std::string(8, '\x06')) + Sequence(2) +
             frames),
         black, "a.ani: an animated cursor; took frame 3, its first step", {black, arrow}},
        {"a sequence the header does not ask for",
         Ani(Chunk("anih", Header(3, 1)) + Sequence(2) + frames), arrow, first, all},
        {"a list of more icons than the header's frames", Ani(Chunk("anih", Header(1, 1)) + frames),
         arrow, "", {}},
        {"an INFO list and the frames after it",
         Ani(Chunk("LIST", "INFO" + Chunk("INAM", "wait")) + Chunk("anih", Header(3, 1)) + frames),
         arrow, first, all},
        {"a RIFF size past the end, as some writers leave it", longRiff, arrow, first, all},
        // A later frame that cannot be read leaves the file its first image alone.
        {"a second frame that is no cursor",
         Ani(Chunk("anih", Header(2, 1)) +
             Chunk("LIST", "fram" + Chunk("icon", WriteWindowsCursor(arrow)) + Chunk("icon", "junk"))),
         arrow, first, {}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(FormatOfContent(c.bytes), FileFormat::AnimatedCursor) << c.name;
        const ReadResult read = ReadAnimatedCursor(c.bytes, "a.ani", {});
        // Fatal, since the next check dereferences the image; the count of warnings below is fatal
        // too, because warnings[0] is read after it.
        ASSERT_TRUE(read.image) << c.name << ": " << read.error;
        EXPECT_EQ(*read.image, c.want) << c.name;
        const std::string warning = std::string(c.warning);
        ASSERT_EQ(read.warnings.size(), warning.empty() ? 0u : 1u) << c.name;
        if (!warning.empty()) {
            EXPECT_EQ(read.warnings[0].text, warning) << c.name;
        }
        EXPECT_EQ(read.frames, c.steps) << c.name;
    }
    // glyphconv's 100 ms a frame is 6 sixtieths of a second.
    EXPECT_EQ(ReadAnimatedCursor(cases[0].bytes, "a.ani", {}).frameDelay_ms, 100);
}

// The reader must give no image and an error that starts with the text expected, on a single line.
TEST(AnimatedCursor, DamagedFilesAreRefusedInOneLine) {
    const std::string header = Chunk("anih", Header(1, 1));
    const std::string frames = Frames({DefaultImage()});
    std::string cut = Ani(header + frames);
    // The last 40 bytes go, but the sizes written in the chunks still count them. The frame list
    // then claims more than is left, which is refused, unlike the RIFF size past the end that the
    // test above accepts.
    cut.resize(cut.size() - 40);
    // Empty chunks past the limit of 65,536. They stand before a good header and good frames, so
    // the count alone must cause the refusal.
    std::string manyChunks;
    for (int i = 0; i < 70000; ++i) {
        manyChunks += Chunk("junk", "");
    }
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    // Each file has one fault and is otherwise well formed, so that the message can be tied to it.
    // "no frame" has a list with its type and nothing after it; "a sequence past the frames" asks
    // for frame 5 where only frame 0 exists.
    const Case cases[] = {
        {"a frame cut short", cut, "a.ani: a Windows animated cursor: its \"LIST\" chunk of "},
        {"no header", Ani(frames), "a.ani: a Windows animated cursor with no 36-byte anih header"},
        {"bare bitmaps", Ani(Chunk("anih", Header(1, 0)) + frames),
         "a.ani: a Windows animated cursor whose frames are bare bitmaps; only frames stored as "
         "cursor files can be read"},
        {"no frame", Ani(header + Chunk("LIST", "fram")),
         "a.ani: a Windows animated cursor that holds no frame"},
        {"a sequence past the frames", Ani(Chunk("anih", Header(1, 3)) + Sequence(5) + frames),
         "a.ani: a Windows animated cursor of 1 frame whose first step shows frame 5"},
        {"too many chunks", Ani(manyChunks + header + frames),
         "a.ani: a Windows animated cursor: more than 65,536 chunks"},
        {"a frame that is no cursor", Ani(header + Chunk("LIST", "fram" + Chunk("icon", "GIF89a"))),
         "a.ani: a Windows animated cursor, its frame 1: "},
        {"fewer frames than the header gives", Ani(Chunk("anih", Header(3, 1)) + frames),
         "a.ani: a Windows animated cursor whose header gives 3 frames and whose list holds 1"},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadAnimatedCursor(c.bytes, "a.ani", {});
        EXPECT_FALSE(read.image) << c.name;
        // Only the start is compared, because some messages go on with details the table leaves
        // out, such as the size of the cut chunk or what is wrong with frame 1.
        EXPECT_TRUE(read.error.starts_with(c.error)) << c.name << ": " << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace glyph
