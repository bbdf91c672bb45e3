// The item reader and the validated load over byte strings.
#include <gtest/gtest.h>

#include "formats/editor/validated_load.h"
#include "storage/file_errors.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;
using testing::SolidImage;

// Runs byte strings held in memory through ItemReader, and then through LoadBinaryPointer, which
// takes such items as pointer rows. ReadAll asks AtEndOfData before each read and stops at the
// first result that is not an item. That result goes back in last, which stays at Item when the
// data ends cleanly or is empty. The load tests build their files with Lines and check the outcome
// together with every row of the image, so a refused file must leave the image as it was.
std::vector<ItemSummary> ReadAll(const std::string& bytes, ItemRead& last) {
    MemoryByteSource source(bytes);
    ItemReader reader(source);
    std::vector<ItemSummary> items;
    last = ItemRead::Item;
    while (!reader.AtEndOfData()) {
        ItemSummary item;
        last = reader.ReadItem(item);
        if (last != ItemRead::Item) {
            break;
        }
        items.push_back(item);
    }
    return items;
}

TEST(ItemReader, Table) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> items;
        // Set when the last read found only blanks before the data ran out, so AtEndOfData could
        // not stop the loop beforehand.
        bool pastEnd = false;
    };
    // The string with the NUL needs its length, 7, because a plain literal would end at the NUL.
    // The Ctrl-Z literal is split because c and d are hexadecimal digits and would otherwise
    // become part of the \x1a escape. A closing quote ends an item without a separator, but blanks
    // and one line end behind it are swallowed, so no empty item follows.
    const Case cases[] = {
        {"CR LF lines", "abc\r\ndef\r\n", {"abc", "def"}},
        {"comma separates", "ab,cd\r\n", {"ab", "cd"}},
        {"blanks around are dropped", "  ab  \r\n", {"ab"}},
        {"blanks inside stay", "a b\r\n", {"a b"}},
        {"quoted keeps commas and line ends", "\"a,b\r\nc\" \r\nz", {"a,b\r\nc", "z"}},
        {"quoted keeps its blanks", "\" x \"", {" x "}},
        {"quote then another item", "\"ab\"cd\r\n", {"ab", "cd"}},
        {"a lone line feed ends a line", "ab\ncd\n", {"ab", "cd"}},
        {"line feed then carriage return is one line end", "ab\n\rcd\r\n", {"ab", "cd"}},
        {"an empty LF line is an empty item", "\nab\n", {"", "ab"}},
        {"a quoted item ended by a line feed", "\"ab\"\ncd", {"ab", "cd"}},
        {"a line feed inside quotes belongs to the item", "\"a\nb\"\n", {"a\nb"}},
        {"NUL dropped, leading tabs dropped", std::string("\t\ta\0b\r\n", 7), {"ab"}},
        {"empty line is an empty item", "\r\nab\r\n", {"", "ab"}},
        {"Ctrl-Z ends the data",
         "ab\r\n\x1a"
         "cd\r\n",
         {"ab"}},
        {"end of data ends an item", "ab", {"ab"}},
        {"CR without LF", "ab\rcd", {"ab", "cd"}},
        {"only blanks left is past the end", "ab\r\n   ", {"ab"}, true},
    };
    for (const Case& c : cases) {
        ItemRead last;
        const std::vector<ItemSummary> items = ReadAll(c.bytes, last);
        ASSERT_EQ(items.size(), c.items.size()) << c.name;
        for (size_t i = 0; i < items.size(); ++i) {
            // The wanted items are written out whole: the prefix is compared with their first 16
            // characters, the length with their full size.
            EXPECT_EQ(items[i].prefix, c.items[i].substr(0, 16)) << c.name;
            EXPECT_EQ(items[i].length, c.items[i].size()) << c.name;
        }
        EXPECT_EQ(last == ItemRead::PastEndOfData, c.pastEnd) << c.name;
    }
}

TEST(ItemReader, LongItemsKeepOnlyTheirPrefix) {
    ItemRead last;
    // The three blanks before the line end must not count: the length stays 100000 although only
    // 16 characters are kept.
    const std::vector<ItemSummary> items = ReadAll(std::string(100000, '1') + "   \r\n", last);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].prefix, std::string(16, '1'));
    EXPECT_EQ(items[0].length, 100000u);
}

// The end follows the last row too, so one more line end appended to the result makes an empty
// item, not a finished line.
std::string Lines(int count, const std::string& row, const std::string& end = "\r\n") {
    std::string file;
    for (int i = 0; i < count; ++i) {
        file += row + end;
    }
    return file;
}

TEST(ValidatedLoad, Table) {
    const std::string ones(16, '1');
    struct Case {
        const char* name;
        std::string bytes;
        LoadOutcome outcome;
        // Stays 0 when a file is rejected or fails, even if its first rows were good.
        int rowsLoaded;
        FileError error = FileError::None;
    };
    // Up to 32 items must be valid rows, so an empty line after 3 rows is a bad fourth row, while
    // garbage after 32 is ignored. Only the first 16 characters are checked, which lets the 9 at
    // position 17 pass. Blanks at the very end fail even behind 32 good rows, because the load
    // reads on to the end of the data.
    const Case cases[] = {
        {"32 binary lines", Lines(32, ones), LoadOutcome::Loaded, 32},
        {"33 lines, the last ignored whatever it holds", Lines(32, ones) + "garbage\r\n",
         LoadOutcome::Loaded, 32},
        {"fewer than 32 lines", Lines(5, ones), LoadOutcome::Loaded, 5},
        {"an empty file", "", LoadOutcome::Loaded, 0},
        {"17 characters", Lines(32, ones + "9"), LoadOutcome::Loaded, 32},
        {"blanks around a row", Lines(2, "  " + ones + "  "), LoadOutcome::Loaded, 2},
        {"two rows on one line", ones + "," + ones + "\r\n", LoadOutcome::Loaded, 2},
        {"a quoted row", "\"" + ones + "\"\r\n", LoadOutcome::Loaded, 1},
        {"LF-only lines", Lines(32, ones, "\n"), LoadOutcome::Loaded, 32},
        {"fewer than 32 LF-only lines", Lines(5, ones, "\n"), LoadOutcome::Loaded, 5},
        {"an empty LF line at the end", Lines(3, ones, "\n") + "\n", LoadOutcome::Rejected, 0},
        {"LF-only lines with a bad row", Lines(2, ones, "\n") + "0000000000000002\n",
         LoadOutcome::Rejected, 0},
        {"Ctrl-Z ends the data", Lines(3, ones) + "\x1a" + "junk\r\n", LoadOutcome::Loaded, 3},
        {"a 2 among the first 16", Lines(1, "1111111121111111"), LoadOutcome::Rejected, 0},
        {"a short line", Lines(1, "111"), LoadOutcome::Rejected, 0},
        {"an empty line at the end", Lines(3, ones) + "\r\n", LoadOutcome::Rejected, 0},
        {"hexadecimal format", Lines(32, "&H9FFF"), LoadOutcome::Rejected, 0},
        {"Basic Data format", "REM  Refer to the Glyphmonger documentation file for\r\n",
         LoadOutcome::Rejected, 0},
        {"trailing blanks after the last line", Lines(32, ones) + "  ", LoadOutcome::Failed, 0,
         FileError::InputPastEndOfFile},
    };
    for (const Case& c : cases) {
        // The image starts with known content, so rows that were not loaded can be compared with
        // it.
        PointerImage rows = SolidImage(Pen::Black);
        const PointerImage before = rows;
        MemoryByteSource source(c.bytes);
        const LoadResult result = LoadBinaryPointer(source, rows);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(result.rowsLoaded, c.rowsLoaded) << c.name;
        for (int i = 1; i <= 32; ++i) {
            // With 5 lines, rows 1 to 5 hold the new digits and rows 6 to 32 the old ones. With
            // rowsLoaded at 0 all 32 must be the old ones, so good rows ahead of a bad one may not
            // reach the image.
            const std::string want = i <= c.rowsLoaded ? ones : RowText(before, i);
            EXPECT_EQ(RowText(rows, i), want) << c.name << ", row " << i;
        }
    }
}

}  // namespace
}  // namespace glyph
