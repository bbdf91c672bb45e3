// The directory reader's records over a real directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "storage/directory_listing.h"
#include "storage/directory_reader.h"
#include "test_files.h"

namespace glyph {
namespace {

using testing::TemporaryDirectory;
using testing::WriteWholeFile;

std::map<std::string, DirRecord> ListAll(const std::filesystem::path& directory, int16_t mask = 7) {
    DirectoryReader reader(directory);
    std::map<std::string, DirRecord> records;
    DirRecord record;
    // Index 0 starts a search with the pattern and the mask. The calls with -1 go on with that
    // same search, so their empty pattern and zero mask are not a new request.
    reader.ReadDirectory(0, "*.*", mask, record);
    while (record.Attribute() != kEndOfEntries) {
        // The reader fills the same record again on each call, so the map must keep a copy. It is
        // keyed by the full name, because two long names can share the same eight and three
        // characters.
        records[record.fullName] = record;
        reader.ReadDirectory(-1, "", 0, record);
    }
    reader.ReadDirectory(-1, "", 0, record);
    EXPECT_EQ(record.Attribute(), kEndOfEntries) << "the end marker repeats";
    return records;
}

TEST(DirectoryReader, NamesSplitIntoEightAndThree) {
    TemporaryDirectory dir;
    for (const char* name :
         {"README", "A.B", "ARROW.BIN", "longername.extension", "two.dots.txt"}) {
        WriteWholeFile(dir / name, "x");
    }
    const auto records = ListAll(dir.path());
    ASSERT_EQ(records.size(), 5u);
    struct Case {
        const char* full;
        const char* name;
        const char* ext;
    };
    // The name is cut at the first dot, then each part is cut or padded with spaces to 8 and 3
    // characters. So "two.dots.txt" gives "two" with five spaces and "dot", and the last part,
    // "txt", is lost.
    for (const Case& c : {Case{"README", "README  ", "   "},
                          {"A.B", "A       ", "B  "},
                          {"ARROW.BIN", "ARROW   ", "BIN"},
                          {"longername.extension", "longerna", "ext"},
                          {"two.dots.txt", "two     ", "dot"}}) {
        const DirRecord& record = records.at(c.full);
        EXPECT_EQ(record.Name(), c.name) << c.full;
        EXPECT_EQ(record.Extension(), c.ext) << c.full;
        // Only the archive bit is tested, since other attribute bits may be set beside it.
        EXPECT_EQ(record.Attribute() & kAttrArchive, kAttrArchive) << c.full;
        EXPECT_EQ(record.Size(), 1u);
    }
}

TEST(DirectoryReader, OnlyRegularFilesAndNeverDotEntries) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "plain", "abc");
    WriteWholeFile(dir / ".hidden", "abc");
    std::filesystem::create_directory(dir / "subdir");
    // A relative target is resolved from the link's own directory, so this link leads to the
    // regular file and is listed as one, while the dangling one is left out.
    std::filesystem::create_symlink("plain", dir / "link");
    std::filesystem::create_symlink("nowhere", dir / "dangling");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    const auto records = ListAll(dir.path());
    EXPECT_EQ(records.size(), 2u);
    EXPECT_TRUE(records.contains("plain"));
    EXPECT_TRUE(records.contains("link"));
    // Bit 16 of the mask asks for directories in addition to the files that mask 7 gives.
    const auto withDirectories = ListAll(dir.path(), 16 | 7);
    EXPECT_TRUE(withDirectories.contains("subdir"));
    EXPECT_EQ(withDirectories.at("subdir").Attribute(), kAttrDirectory);
}

// The load dialog's listing: what DOS's search gives with the attribute mask 7, in
// order, without a record per entry.
TEST(DirectoryListing, RegularFilesSortedWithoutDotNames) {
    TemporaryDirectory dir;
    for (const char* name : {"plain", ".hidden", "b.BIN", "A.bin", ".glyphmonger-abc123"}) {
        WriteWholeFile(dir / name, "abc");
    }
    std::filesystem::create_directory(dir / "subdir");
    std::filesystem::create_symlink("plain", dir / "link");
    std::filesystem::create_symlink("nowhere", dir / "dangling");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Comparing the whole vector checks the order as well as the names left out: a directory, a
    // pipe, a dangling link and both dot names.
    EXPECT_EQ(RegularFileNames(dir.path()),
              (std::vector<std::string>{"A.bin", "b.BIN", "link", "plain"}));
    EXPECT_TRUE(RegularFileNames(dir / "missing").empty());
}

TEST(DirectoryReader, ReadOnlyTimeDateAndSize) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "locked.bin", std::string(576, '1'));
    // The mode is changed after the write, because a file without write permission could not
    // normally be opened to fill it.
    chmod((dir / "locked.bin").c_str(), 0444);
    const DirRecord record = ListAll(dir.path()).at("locked.bin");
    EXPECT_EQ(record.Attribute() & kAttrReadOnly, kAttrReadOnly);
    EXPECT_EQ(record.Size(), 576u);
    // A DOS date packs the years since 1980 into the top 7 bits, the month into the next 4 and the
    // day into the low 5. For 2024 the shift leaves 44, and 1980 + 44 is 2024. The hour is
    // likewise the top 5 bits of the time.
    const int year = 1980 + (record.Date() >> 9);
    EXPECT_GE(year, 2024);
    EXPECT_LE((record.Date() >> 5) & 15, 12);
    EXPECT_LT(record.Time() >> 11, 24);
}

TEST(DirectoryReader, EndMarkerCases) {
    TemporaryDirectory dir;
    DirectoryReader reader(dir.path());
    DirRecord record;
    // The filler makes any byte that the reader writes stand out from those it leaves alone.
    record.bytes.fill('z');
    reader.ReadDirectory(0, "", 7, record);
    EXPECT_EQ(record.Attribute(), kEndOfEntries);
    EXPECT_EQ(record.bytes[0], 'z') << "an empty pattern touches nothing else";
    reader.ReadDirectory(0, "*.*", 7, record);
    EXPECT_EQ(record.Attribute(), kEndOfEntries) << "an empty directory";
    reader.ReadDirectory(0, "missing/*.*", 7, record);
    EXPECT_EQ(record.Attribute(), kEndOfEntries) << "a directory that does not exist";
}

TEST(DosPattern, Matching) {
    // As in DOS, "*.*" also matches a name without a dot, and a missing extension counts as an
    // empty one, so "ARROW.*" matches "ARROW". Letter case makes no difference.
    EXPECT_TRUE(MatchesDosPattern("README", "*.*"));
    EXPECT_TRUE(MatchesDosPattern("ARROW.BIN", "*.BIN"));
    EXPECT_TRUE(MatchesDosPattern("arrow.bin", "*.BIN"));
    EXPECT_FALSE(MatchesDosPattern("ARROW.HEX", "*.BIN"));
    EXPECT_TRUE(MatchesDosPattern("ARROW", "ARROW.*"));
}

}  // namespace
}  // namespace glyph
