// The format registry against everything that names formats: each row's names and
// extensions, its content test on its own writer's files, the round trip where it both
// writes and reads, and glyphconv's help, the completion and the man page, which must
// list each row as the registry has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>

#include "formats/inverted_stand_ins.h"
#include "formats/pointer_readers.h"
#include "formats/registry.h"
#include "formats/writer_table.h"
#include "glyphconv/glyphconv_cli.h"
#include "glyphconv/usage_text.h"
#include "test_support.h"

namespace glyph {
namespace {

using testing::FourPenShapes;
using testing::ReadWholeFile;

// The row's own name comes first and its aliases follow in the order the row gives them. The man
// page test prints the names in just this order, so sorting or merging them here would break it. A
// row with no aliases yields the one name.
std::vector<std::string> NamesOf(const FormatRow& row) {
    std::vector<std::string> names = {std::string(row.name)};
    std::istringstream aliases{std::string(row.aliases)};
    for (std::string alias; aliases >> alias;) {
        names.push_back(alias);
    }
    return names;
}

std::string Upper(std::string text) {
    for (char& c : text) {
        // toupper is undefined for a negative value other than EOF, and a plain char may be
        // signed, hence the cast to unsigned char before the call.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The words between the quotes of a completion's "local NAME='...'" list.
std::set<std::string> CompletionList(const std::string& script, const std::string& name) {
    // The list's name must stand directly between "local " and "='", so asking for "formats" does
    // not match inside "readable_formats", nor "readable" at its start. The capture runs to the
    // next single quote, so a list may span lines.
    const std::regex list("local " + name + "='([^']*)'");
    std::smatch match;
    if (!std::regex_search(script, match, list)) {
        // A fatal assertion cannot be used in a function that returns a value. This records the
        // failure and goes on with an empty set, so the caller's comparison fails as well.
        ADD_FAILURE() << "the completion has no list " << name;
        return {};
    }
    std::set<std::string> words;
    std::string text = match[1];
    // The file lists are written as shell patterns. With their punctuation turned to spaces,
    // "@(bin|hex)" splits into "bin" and "hex", while a plain list of words passes through
    // unchanged.
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return c == '|' || c == '@' || c == '(' || c == ')'; }, ' ');
    std::istringstream split(text);
    for (std::string word; split >> word;) {
        words.insert(word);
    }
    return words;
}

TEST(FormatRegistry, EveryNameAndExtensionFindsItsRow) {
    // Shared by all rows, so a name is refused both when two rows claim it and when one row
    // repeats it among its aliases.
    std::set<std::string> seen;
    for (const FormatRow& row : Formats()) {
        // Addresses are compared, not contents: if two rows had the same format, RowOf could lead
        // to only one of them, and the other would fail here.
        EXPECT_EQ(&RowOf(row.format), &row) << row.name << " has a second row";
        EXPECT_TRUE(row.read || row.write) << row.name;
        EXPECT_FALSE(row.help.empty()) << row.name;
        // A content order of 0 stands for "not told from content". This check and the next tie
        // three fields together: a row has an order, a content test and a reader, or it has none
        // of them. A new readable format must fill in all three.
        EXPECT_EQ(row.contentOrder != 0, row.looksLike != nullptr) << row.name;
        EXPECT_EQ(row.contentOrder != 0, row.read != nullptr)
            << row.name << ": a readable format is told from its content";
        for (const std::string& name : NamesOf(row)) {
            EXPECT_TRUE(seen.insert(name).second) << name << " names two formats";
            EXPECT_EQ(FormatNamed(name), row.format) << name;
            EXPECT_EQ(FormatNamed(Upper(name)), row.format) << name;
            // The directory has a dot of its own, so an extension taken from the first dot would
            // give "x/POINTER.BIN" instead of "BIN". The upper case checks that paths are matched
            // without regard to case.
            EXPECT_EQ(FormatOfPath("dir.x/POINTER." + Upper(name)), row.format) << name;
        }
    }
    std::set<int> orders;
    for (const FormatRow& row : Formats()) {
        // Rows with order 0 are passed over before the insert, so any number of them may share it;
        // every other order must be unique.
        EXPECT_TRUE(row.contentOrder == 0 || orders.insert(row.contentOrder).second)
            << row.name << " shares its content order";
    }
}

// Each writer's file is told as its own format, read back by its own row, and keeps
// what the row says the format holds.
TEST(FormatRegistry, EveryWrittenFileIsToldAndReadBackByItsRow) {
    for (const FormatRow& row : Formats()) {
        // An animated cursor is written only from frames, below.
        if (!row.write || !row.read || row.format == FileFormat::AnimatedCursor) {
            continue;
        }
        for (const PointerImage& original : FourPenShapes()) {
            PointerImage image = original;
            // The two coordinates differ, so a format that swapped them would be caught. The spot
            // must also not be one that a reader falls back on, or the last check of this loop
            // would take a format without a hot spot for one that holds it.
            image.hotSpot = {7, 3};
            if (!row.can.holdsInverted) {
                // The substituted image becomes the expected one, so the comparison below asks
                // only for what this format can hold.
                image = WithoutInverted(image, InvertPolicy::Black)->image;
            }
            std::string error;
            const std::string output = "dir/shape." + std::string(row.name);
            const auto files = WriteAs(row.format, {image, output, output}, error);
            ASSERT_TRUE(files) << row.name << ": " << error;
            ImportOptions options;
            // A writer that returns two files puts the picture first and its mask second. The mask
            // goes to the reader through the options, as the picture's bytes alone do not carry
            // it.
            if (files->size() == 2) {
                options.maskBytes = (*files)[1].bytes;
            }
            const std::string& bytes = files->front().bytes;
            // Only the bytes are passed, so the file name cannot help in telling the format.
            EXPECT_EQ(FormatOfContent(bytes), row.format) << row.name;
            const ReadResult read = ReadAs(row.format, bytes, output, options);
            ASSERT_TRUE(read.image) << row.name << ": " << read.error;
            PointerImage pixels = *read.image;
            // The hot spot is made equal first, so this comparison is about the pixels alone; the
            // untouched one in read.image is judged separately below.
            pixels.hotSpot = image.hotSpot;
            EXPECT_EQ(pixels, image) << row.name;
            // This holds in both directions: a format said to hold a hot spot must return 7,3, and
            // one said not to must return something else.
            EXPECT_EQ(read.image->hotSpot == image.hotSpot, row.can.holdsHotSpot)
                << row.name << " holds a hot spot: " << row.can.holdsHotSpot;
        }
    }
}

// The formats that hold an animation write every frame through the same row, and the
// readers that read one back take its first frame.
TEST(FormatRegistry, EveryAnimatedFormatWritesItsFrames) {
    for (const FormatRow& row : Formats()) {
        if (!row.can.animation || !row.write) {
            continue;
        }
        std::vector<PointerImage> frames = FourPenShapes();
        // Every frame is substituted, not just the first, because the writer is given all of them.
        if (!row.can.holdsInverted) {
            for (PointerImage& frame : frames) {
                frame = WithoutInverted(frame, InvertPolicy::Black)->image;
            }
        }
        std::string error;
        const std::string output = "spin." + std::string(row.name);
        // The first frame is passed twice, as the single image and at the head of the frames. That
        // is the frame a reader is expected to return.
        const auto files = WriteAs(row.format, {frames[0], output, output, 1, frames, 100}, error);
        ASSERT_TRUE(files) << row.name << ": " << error;
        const std::string& bytes = files->front().bytes;
        if (row.read) {
            const ReadResult read = ReadAs(row.format, bytes, output, {});
            ASSERT_TRUE(read.image) << row.name << ": " << read.error;
            PointerImage pixels = *read.image;
            pixels.hotSpot = frames[0].hotSpot;
            EXPECT_EQ(pixels, frames[0]) << row.name;
        }
        // The second frame is written again as a still image, with no frames given. A format that
        // refuses this gives no files and is passed over, since some are written only from frames.
        const auto one = WriteAs(row.format, {frames[1], output, output}, error);
        if (one) {
            EXPECT_NE(one->front().bytes, bytes) << row.name << " wrote one frame as the animation";
        }
    }
}

TEST(FormatRegistry, HelpListsEveryRowOnALineOfItsOwn) {
    const std::string usage = UsageText();
    for (const FormatRow& row : Formats()) {
        // For a row named bin that both reads and writes, the pattern is a line starting with two
        // spaces and "bin", then any further names, spaces, "rw", spaces and the help text. The
        // help is matched literally: each character special to a regex gets a backslash, so "a.b"
        // becomes "a\.b".
        const std::regex line("\n  " + std::string(row.name) + "[, a-z0-9]* +" +
                              (row.read ? "r" : "") + (row.write ? "w" : "") + " +" +
                              std::regex_replace(std::string(row.help),
                                                 std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                              "\n");
        EXPECT_TRUE(std::regex_search(usage, line)) << row.name;
    }
    std::istringstream lines(usage);
    for (std::string text; std::getline(lines, text);) {
        // The limit holds for the whole usage text, not only for the lines of the format table.
        EXPECT_LE(text.size(), 88u) << text;
    }
}

// Every format the refusal offers to name with --from is one --from takes.
TEST(FormatRegistry, RefusalOffersOnlyNamesThatRead) {
    std::istringstream in("nothing of a pointer here\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunGlyphconv({"-", "x.BIN"}, in, out, err), 1);
    std::smatch match;
    const std::string message = err.str();
    ASSERT_TRUE(std::regex_search(message, match, std::regex(R"(knows \(([a-z0-9, ]+)\))")))
        << message;
    // With the commas turned to spaces, reading word by word gives the bare names.
    std::istringstream names(std::regex_replace(std::string(match[1]), std::regex(","), " "));
    int offered = 0;
    for (std::string name; names >> name; ++offered) {
        const std::optional<FileFormat> format = FormatNamed(name);
        ASSERT_TRUE(format) << name;
        EXPECT_TRUE(CanRead(*format)) << name;
    }
    // The loop shows that each offered name reads; the count is what notices a readable format
    // missing from the offer.
    EXPECT_EQ(offered, std::count_if(Formats().begin(), Formats().end(),
                                     [](const FormatRow& row) { return row.read != nullptr; }));
}

TEST(FormatRegistry, CompletionOffersEveryRow) {
    const std::string script = ReadWholeFile(GLYPH_SOURCE_DIR "/data/completion/glyphconv");
    std::set<std::string> readNames;
    std::set<std::string> writeNames;
    std::set<std::string> readFiles;
    std::set<std::string> writeFiles;
    for (const FormatRow& row : Formats()) {
        // Files are offered by every name and alias, in lower and upper case, because a file may
        // carry any of them. A row that only reads or only writes goes into one set, and a row
        // that does both goes into both.
        for (const std::string& name : NamesOf(row)) {
            (row.read ? readFiles : writeFiles).insert(name);
            if (row.read && row.write) {
                writeFiles.insert(name);
            }
            (row.read ? readFiles : writeFiles).insert(Upper(name));
            if (row.read && row.write) {
                writeFiles.insert(Upper(name));
            }
        }
        if (row.read) {
            // The lists of format names hold only the row's main name: an alias is accepted but
            // not offered.
            readNames.insert(std::string(row.name));
        }
        if (row.write) {
            writeNames.insert(std::string(row.name));
        }
    }
    // A Windows icon is read by the cursor's reader, so an .ico file is offered too.
    readFiles.insert({"ico", "ICO"});
    // Whole sets are compared, so a word left in the script after its row is gone fails just as a
    // missing one does. The order of the words does not matter.
    EXPECT_EQ(CompletionList(script, "readable_formats"), readNames);
    EXPECT_EQ(CompletionList(script, "formats"), writeNames);
    EXPECT_EQ(CompletionList(script, "readable"), readFiles);
    EXPECT_EQ(CompletionList(script, "writable"), writeFiles);
}

// The man page's table of formats: a paragraph a row, its names in bold, whether it is
// read and written, and its help line.
TEST(FormatRegistry, ManPageHasARowForEachFormat) {
    const std::string page = ReadWholeFile(GLYPH_SOURCE_DIR "/docs/man/glyphconv.1");
    std::string table;
    for (const FormatRow& row : Formats()) {
        std::string names;
        for (const std::string& name : NamesOf(row)) {
            // The font goes back to roman for the comma and to bold for the next name, so only the
            // names are bold.
            names += (names.empty() ? "" : "\\fR, \\fB") + name;
        }
        // Each hyphen of the help text is written as "\-", which roff prints as a minus sign, so
        // the page's source must have it escaped too.
        table += ".TP\n.B " + names + "\\fR (" + (row.read ? "r" : "") + (row.write ? "w" : "") +
                 ")\n" + std::regex_replace(std::string(row.help), std::regex("-"), "\\-") + "\n";
    }
    // The table is searched for between its own heading and the next one. An extra paragraph, a
    // missing one or another order of rows therefore fails, and the message prints the text to put
    // in the page.
    EXPECT_NE(page.find(".SH FORMATS\n" + table + ".SH"), std::string::npos)
        << "the man page's table should read:\n.SH FORMATS\n"
        << table;
}

}  // namespace
}  // namespace glyph
