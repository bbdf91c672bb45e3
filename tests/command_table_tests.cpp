// The command table against what describes it: its keys, the help list, the F1 panel, the README.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "editor/command_table.h"
#include "editor/extra_keys_panel.h"
#include "editor_harness.h"

namespace glyph {
namespace {

using testing::Harness;
using testing::ReadWholeFile;

std::string Printable(std::string_view key) {
    // An extended key is a lead character and a scan code, neither fit for a message, so the scan
    // code is given as a number. The cast keeps codes above 127 from printing as negative.
    if (keys::IsExtended(key)) {
        return "extended " + std::to_string(static_cast<unsigned char>(key[1]));
    }
    return std::string(key);
}

TEST(CommandTable, NoTwoCommandsShareAKey) {
    std::map<std::string, int> seen;
    for (const Command& command : EditorCommands()) {
        ASSERT_FALSE(command.keys.empty()) << command.readmeKey << " has no key";
        for (std::string_view key : command.keys) {
            // The count reaches 2 at the second use of a key, whether by another command or by the
            // same one listing it twice.
            EXPECT_EQ(++seen[std::string(key)], 1) << "key " << Printable(key) << " is taken twice";
        }
    }
}

TEST(CommandTable, EveryCommandDoesSomethingAndIsDescribed) {
    // A command with neither a help line nor a panel entry is one of a group whose
    // first member carries the group's description (the four arrows, Q and Esc).
    std::set<std::string_view> describedRows;
    // Two passes, because the member that carries a group's description may come after one that
    // has none. Members of a group are tied together by an equal readmeKey.
    for (const Command& command : EditorCommands()) {
        // Comparing the two null tests fails both for a command with neither handler and for one
        // with both.
        EXPECT_TRUE((command.run != nullptr) != (command.change != nullptr))
            << command.readmeKey << ": one handler or one image change";
        EXPECT_FALSE(command.readmeKey.empty());
        EXPECT_EQ(command.panelKey.empty(), command.panelText.empty()) << command.readmeKey;
        if (!command.helpLine.empty() || !command.panelText.empty()) {
            describedRows.insert(command.readmeKey);
        }
    }
    for (const Command& command : EditorCommands()) {
        EXPECT_TRUE(describedRows.contains(command.readmeKey))
            << command.readmeKey << " is listed neither on the screen nor on the F1 panel";
    }
}

TEST(CommandTable, TheF1PanelShowsEveryAddedCommandInsideItsFrame) {
    const std::vector<ExtraKeysLayout> pages = LayOutExtraKeys(EditorCommands());
    // Each page is read from the screen alone while it waits for its key, row by row from
    // row 12, in a session of its own that turns the pages before it; the rows of all
    // pages then hold every added command in the table's order.
    std::vector<std::string> shown;
    for (size_t page = 0; page < pages.size(); ++page) {
        Harness h;
        h.backend.MouseTo(600, 400).ExtendedKey(keys::ScanCode::F1);
        for (size_t turn = 0; turn < page; ++turn) {
            h.backend.Key("x");
        }
        h.StartEditor();
        EXPECT_THROW(h.RunPasses(1), CloseRequested);
        const ExtraKeysLayout& layout = pages[page];
        for (size_t i = 0; i < layout.entries.size(); ++i) {
            shown.push_back(h.Text(12 + static_cast<int>(i), 15, 56));
        }
        const std::string where = "page " + std::to_string(page + 1);
        EXPECT_EQ(h.Text(layout.closeRow, 15, static_cast<int>(layout.closeText.size())),
                  layout.closeText)
            << where;
        EXPECT_EQ(h.Pixel(300, layout.innerBottom), 0)
            << where << ": the panel reaches below the last line";
        EXPECT_EQ(h.Pixel(300, layout.outerBottom), 15) << where << ": the frame's bottom edge";
        EXPECT_EQ(h.Pixel(300, layout.outerBottom + 2), 0) << where << ": and no further";
        EXPECT_LT(layout.outerBottom + 2, kScreenHeight)
            << where << ": the whole panel is on the screen";
    }
    EXPECT_EQ(pages.back().closeText, "  Press any key to return.");
    // Each added command's key starts its first line, each line holds its text, and the
    // texts start in one column, whatever the key's width.
    size_t entry = 0;
    std::optional<size_t> textColumn;
    for (const Command& command : EditorCommands()) {
        for (size_t i = 0; i < command.panelText.size(); ++i, ++entry) {
            ASSERT_LT(entry, shown.size()) << "the pages end before " << command.readmeKey;
            const std::string& line = shown[entry];
            const std::string where = "line " + std::to_string(entry + 1) + " '" + line +
                                      "' (" + std::string(command.readmeKey) + ")";
            if (i == 0) {
                EXPECT_EQ(line.rfind("  " + std::string(command.panelKey) + " ", 0), 0u) << where;
            }
            const size_t at = line.find(command.panelText[i]);
            ASSERT_NE(at, std::string::npos) << where;
            if (i == 0) {
                textColumn = textColumn.value_or(at);
                EXPECT_EQ(at, *textColumn) << where << ": the texts are not in one column";
            }
        }
    }
    EXPECT_EQ(entry, shown.size()) << "every entry shown once, in the table's order";
}

TEST(CommandTable, TheHelpListIsTheTablesHelpLines) {
    Harness h;
    h.StartEditor();
    // The help starts at row 23 and each help line takes the next row, so six lines fill rows 23
    // to 28 and leave the counter at 29.
    int row = 23;
    for (const Command& command : EditorCommands()) {
        if (!command.helpLine.empty()) {
            EXPECT_EQ(h.Text(row++, 1, static_cast<int>(command.helpLine.size())),
                      command.helpLine);
        }
    }
    EXPECT_EQ(row, 29) << "six commands on the screen's help";
}

TEST(CommandTable, TheReadmeKeyTableHasARowForEveryCommand) {
    const std::string readme = ReadWholeFile(std::string(GLYPH_SOURCE_DIR) + "/README.md");
    for (const Command& command : EditorCommands()) {
        // The line break and both bars are part of the search, so the key must fill the first cell
        // of a row; a mention in running text or inside a longer cell does not count.
        EXPECT_NE(readme.find("\n| " + std::string(command.readmeKey) + " |"), std::string::npos)
            << "README.md's key table has no row \"" << command.readmeKey << "\"";
    }
}

}  // namespace
}  // namespace glyph
