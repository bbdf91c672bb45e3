// The readers of the editor's formats. The binary reader goes through the editor's
// own validated load, so the two can never disagree about a file.
#include "formats/editor/editor_format_readers.h"

#include <cctype>

#include "formats/editor/item_reader.h"
#include "formats/editor/pointer_formats.h"
#include "formats/editor/row_encoding.h"
#include "formats/editor/validated_load.h"

namespace glyph {

// Reads the editor's three pointer formats from bytes in memory into a ReadResult. The binary
// reader leaves the decoding to LoadBinaryPointer and only explains its verdict. The two text
// readers cut the bytes with SplitLines, check the number of lines, then check and store one line
// at a time through SetMaskRow. A refusal comes at the first fault and names the file with the
// line or row where there is one. The lines are views into the caller's bytes, which must outlive
// them.
std::vector<std::string_view> SplitLines(std::string_view bytes, size_t limit) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The loop ends with at most limit + 1 lines, enough to show that a file is too long without
    // cutting all of it: with a limit of 32, a file of 1000 lines gives 33. A newline at the very
    // end adds no empty line, and empty input gives no lines.
    while (start < bytes.size() && lines.size() <= limit) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

namespace {

// Makes file content fit for a message: at most 40 characters, with unprintable ones shown as
// question marks, so a binary file cannot upset the terminal. The dots appear only when something
// was cut, so 40 characters are shown whole.
std::string Quoted(std::string_view text) {
    std::string shown(text.substr(0, 40));
    for (char& c : shown) {
        if (!std::isprint(static_cast<unsigned char>(c))) {
            c = '?';
        }
    }
    return "\"" + shown + (text.size() > 40 ? "...\"" : "\"");
}

// SplitLines stops one line past the number a format has, so "more than" is all it knows.
std::string CountText(const std::vector<std::string_view>& lines, size_t expected) {
    return lines.size() > expected ? "more than " + std::to_string(expected)
                                   : std::to_string(lines.size());
}

// The prefix must be in upper case, but the digits may be in either: &H9fff passes and &h9FFF does
// not. The length is tested first, so the text after the prefix is exactly four characters.
bool IsHexWord(std::string_view text) {
    if (text.size() != 6 || text.substr(0, 2) != "&H") {
        return false;
    }
    for (char c : text.substr(2)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

uint16_t BitsOfWord(std::string_view hexText) {
    // Both callers check the text with IsHexWord first. The cast keeps the low 16 bits, so a
    // signed value comes out as the same pattern: -24577 becomes 0x9FFF.
    return static_cast<uint16_t>(RowWord(hexText));
}

}  // namespace

ReadResult ReadBinaryPointer(std::string_view bytes, const std::string& name) {
    PointerImage image = PointerImage::Blank();
    ByteViewSource source(bytes);
    const LoadResult load = LoadBinaryPointer(source, image);
    if (load.outcome == LoadOutcome::Failed) {
        return ReadFailure(name +
                           ": only blanks follow the last line; the editor refuses this file "
                           "(\"Input past end of file\")");
    }
    if (load.outcome == LoadOutcome::Rejected) {
        // Walk the items again to say which one is at fault.
        ByteViewSource again(bytes);
        ItemReader reader(again);
        ItemSummary item;
        for (int row = 1; row <= 32 && !reader.AtEndOfData(); ++row) {
            reader.ReadItem(item);
            // The length has to be tested too, because a short or empty prefix also holds no
            // foreign character. A longer item passes if its prefix is good.
            const bool good =
                item.length >= 16 && item.prefix.find_first_not_of("01") == std::string::npos;
            if (!good) {
                return ReadFailure(name + ": row " + std::to_string(row) +
                                   ": expected 16 characters '0' or '1', found " +
                                   Quoted(item.prefix));
            }
        }
        // Reached when the walk finds no bad row to name, so a rejected file is still refused.
        return ReadFailure(name + ": not a binary pointer file");
    }
    ReadResult result{image, {}, {}, 0, false};
    // A short file is a good read with a warning. The image began as Blank, and the rows that were
    // not loaded stay that way.
    if (load.rowsLoaded < 32) {
        result.warnings.push_back({name + ": only " + std::to_string(load.rowsLoaded) +
                                   " of 32 rows; the others are taken as UNCHANGED"});
    }
    return result;
}

ReadResult ReadHexadecimalPointer(std::string_view bytes, const std::string& name) {
    const std::vector<std::string_view> lines = SplitLines(bytes, 32);
    if (lines.size() != 32) {
        return ReadFailure(name + ": expected 32 lines of &H words, found " + CountText(lines, 32));
    }
    PointerImage image = PointerImage::Blank();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsHexWord(lines[i])) {
            return ReadFailure(name + ":" + std::to_string(i + 1) +
                               ": expected &H and four hexadecimal digits, found " +
                               Quoted(lines[i]));
        }
        image.SetMaskRow(static_cast<int>(i) + 1, BitsOfWord(lines[i]));
    }
    return {image, {}, {}, 0, false};
}

ReadResult ReadBasicDataPointer(std::string_view bytes, const std::string& name) {
    // The limit is 37 because a hot spot line may follow the 36 fixed ones. It is taken off below
    // when it parses, so the count of 36 then holds for files with and without it.
    std::vector<std::string_view> lines = SplitLines(bytes, 37);
    std::optional<HotSpot> hotSpot;
    // A last line with another beginning is not taken for a hot spot; it stays in the list and the
    // file is refused for its length.
    if (lines.size() == 37 && lines[36].starts_with(kBasicHotSpotPrefix)) {
        hotSpot = ParseHotSpotLine(lines[36].substr(kBasicHotSpotPrefix.size()));
        if (!hotSpot) {
            return ReadFailure(name + ":37: expected \"REM HOTSPOT x y\" with each 0-15, found " +
                               Quoted(lines[36]));
        }
        lines.pop_back();
    }
    if (lines.size() != 36) {
        return ReadFailure(name + ": expected 36 lines (4 header lines and 32 DATA lines), found " +
                           CountText(lines, 36));
    }
    for (size_t i = 0; i < 3; ++i) {
        if (!lines[i].starts_with("REM")) {
            return ReadFailure(name + ":" + std::to_string(i + 1) +
                               ": expected a REM line, found " + Quoted(lines[i]));
        }
    }
    if (lines[3].find_first_not_of(' ') != std::string::npos) {
        return ReadFailure(name + ":4: expected a line of blanks, found " + Quoted(lines[3]));
    }
    PointerImage image = PointerImage::Blank();
    for (size_t i = 4; i < 36; ++i) {
        const std::string_view line = lines[i];
        // The 34 characters are 5 of DATA and a blank, 6 of the word, 7 of the separator and 16
        // bits. The size is tested first, which keeps the fixed positions below within the line.
        const std::string where = name + ":" + std::to_string(i + 1) + ": ";
        // DATA &H9FFF : REM 1001111111111111
        if (line.size() != 34 || !line.starts_with("DATA ") || line.substr(11, 7) != " : REM ") {
            return ReadFailure(where + "expected \"DATA &Hxxxx : REM \" and 16 bits, found " +
                               Quoted(line));
        }
        const std::string_view word = line.substr(5, 6);
        const std::string_view row = line.substr(18);
        if (!IsHexWord(word)) {
            return ReadFailure(where + "expected &H and four hexadecimal digits, found " +
                               Quoted(word));
        }
        if (row.find_first_not_of("01") != std::string::npos) {
            return ReadFailure(where + "the REM row must be 16 characters '0' or '1', found " +
                               Quoted(row));
        }
        // Each row stands in the file twice, and a hand edit may change only one of the two. The
        // word is turned back into bits and compared, so &H9FFF must stand beside
        // 1001111111111111; on a mismatch neither is preferred.
        if (MaskRowText(BitsOfWord(word)) != row) {
            return ReadFailure(where + "DATA word " + std::string(word) +
                               " does not match its REM row " + std::string(row));
        }
        // The first DATA line has index 4 and is row 1; the last has index 35 and is row 32.
        image.SetMaskRow(static_cast<int>(i) - 3, BitsOfWord(word));
    }
    if (hotSpot) {
        image.hotSpot = *hotSpot;
    }
    return {image, {}, {}, 0, false};
}

}  // namespace glyph
