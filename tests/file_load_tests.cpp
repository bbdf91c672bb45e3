// The file-backed load at its limits: huge files, growing files, the read buffer's edge.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "formats/editor/pointer_formats.h"
#include "formats/editor/validated_load.h"
#include "model/pointer_shape.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;
using testing::SolidImage;

using testing::RowText;

using testing::Harness;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

std::string Rows(int count, const std::string& row) {
    std::string file;
    for (int i = 0; i < count; ++i) {
        file += row + "\r\n";
    }
    return file;
}

void MakeSparse(const std::filesystem::path& path, off_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

TEST(LoadLimit, FilesPastTheLimitAreRefusedAndChangeNoRow) {
    TemporaryDirectory dir;
    const std::string ones(16, '1');
    // A pointer file followed by far more than the limit: the size alone refuses it.
    WriteWholeFile(dir / "BIG.BIN", Rows(32, ones));
    ASSERT_EQ(truncate((dir / "BIG.BIN").c_str(), static_cast<off_t>(kInputLimitBytes) + 1), 0);
    PointerImage rows;
    const PointerImage before = rows;
    LoadResult result = LoadBinaryPointerFile(dir / "BIG.BIN", rows);
    EXPECT_EQ(result.outcome, LoadOutcome::Failed);
    EXPECT_EQ(result.error, FileError::FileTooLarge);
    EXPECT_EQ(rows, before);

    // Exactly at the limit the file is read; its NULs are dropped and the first item,
    // the run of 32 ones past the rows, passes.
    ASSERT_EQ(truncate((dir / "BIG.BIN").c_str(), static_cast<off_t>(kInputLimitBytes)), 0);
    result = LoadBinaryPointerFile(dir / "BIG.BIN", rows);
    EXPECT_EQ(result.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(result.error, FileError::None);
}

TEST(LoadLimit, BytesArrivingPastTheLimitStopTheRead) {
    // As a file that another program keeps appending to: more bytes arrive than the
    // size said. The limit counts what arrives, so the read ends there.
    const std::string ones(16, '1');
    MemoryByteSource memory(Rows(32, ones) + Rows(10000, ones));
    SizeLimitedSource limited(memory, 70000);
    PointerImage rows;
    const LoadResult result = LoadBinaryPointer(limited, rows);
    EXPECT_TRUE(limited.TooLarge());
    EXPECT_EQ(result.outcome, LoadOutcome::Failed);
    EXPECT_EQ(rows, PointerImage()) << "no row changes";

    MemoryByteSource small(Rows(32, ones));
    SizeLimitedSource roomy(small, 576);
    EXPECT_EQ(LoadBinaryPointer(roomy, rows).outcome, LoadOutcome::Loaded) << "576 bytes fit";
    EXPECT_FALSE(roomy.TooLarge());
}

TEST(LoadLimit, TheDialogShowsTheMessageAndKeepsTheImage) {
    TemporaryDirectory dir;
    MakeSparse(dir / "HUGE.BIN", 1 << 30);
    Harness h;
    h.session.directory = dir.path();
    h.backend.MouseTo(600, 400).Key("l").Key("\r");
    h.Run();
    EXPECT_EQ(h.Text(21, 35, 14), "File too large");
    EXPECT_EQ(h.TextColourAt(21, 35), 12);

    Harness back;
    back.session.directory = dir.path();
    back.backend.MouseTo(600, 400).Key("l").Key("\r").Key("k").Idle();
    EXPECT_EQ(back.Run(), 0);
    EXPECT_EQ(back.session.shape.image.MaskRow(1), DefaultShape[0]);
    EXPECT_EQ(back.backend.BellCount(), 1);
}

TEST(FileLoad, ItemsAcrossTheReadBufferEdgeLoadAsInMemory) {
    TemporaryDirectory dir;
    const std::string ones(16, '1');
    const std::string zeros(16, '0');
    // Blanks before the first row put each row boundary in turn on the 64 KiB edge.
    for (size_t shift = 0; shift < 20; ++shift) {
        const std::string bytes =
            std::string(65536 - shift, ' ') + Rows(16, ones) + Rows(16, zeros);
        WriteWholeFile(dir / "EDGE.BIN", bytes);
        PointerImage fromFile;
        PointerImage fromMemory;
        const LoadResult file = LoadBinaryPointerFile(dir / "EDGE.BIN", fromFile);
        MemoryByteSource memory(bytes);
        const LoadResult inMemory = LoadBinaryPointer(memory, fromMemory);
        EXPECT_EQ(file.outcome, LoadOutcome::Loaded) << "shift " << shift;
        EXPECT_EQ(file.rowsLoaded, inMemory.rowsLoaded) << "shift " << shift;
        for (int row = 1; row <= kMaskRowCount; ++row) {
            EXPECT_EQ(RowText(fromFile, row), row <= 16 ? ones : zeros) << "shift " << shift;
        }
        EXPECT_EQ(fromFile, fromMemory) << "shift " << shift;
    }
}

}  // namespace
}  // namespace glyph
