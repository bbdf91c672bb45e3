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
            EXPECT_EQ(++seen[std::string(key)], 1) << "key " << Printable(key) << " is taken twice";
        }
    }
}

TEST(CommandTable, EveryCommandDoesSomethingAndIsDescribed) {
    // A command with neither a help line nor a panel entry is one of a group whose
    // first member carries the group's description (the four arrows, Q and Esc).
    std::set<std::string_view> describedRows;
    for (const Command& command : EditorCommands()) {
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
    Harness h;
    h.backend.MouseTo(600, 400).ExtendedKey(keys::ScanCode::F1);
    h.StartEditor();
    EXPECT_THROW(h.RunPasses(1), CloseRequested);
    const ExtraKeysLayout layout = LayOutExtraKeys(EditorCommands());
    // Read from the screen alone, row by row from row 12: each added command's key
    // starts its first line, each line holds its text, and the texts start in one
    // column, whatever the key's width.
    int row = 12;
    std::optional<size_t> textColumn;
    for (const Command& command : EditorCommands()) {
        for (size_t i = 0; i < command.panelText.size(); ++i, ++row) {
            const std::string shown = h.Text(row, 15, 56);
            const std::string where = "row " + std::to_string(row) + " '" + shown + "' (" +
                                      std::string(command.readmeKey) + ")";
            if (i == 0) {
                EXPECT_EQ(shown.rfind("  " + std::string(command.panelKey) + " ", 0), 0u) << where;
            }
            const size_t at = shown.find(command.panelText[i]);
            ASSERT_NE(at, std::string::npos) << where;
            if (i == 0) {
                textColumn = textColumn.value_or(at);
                EXPECT_EQ(at, *textColumn) << where << ": the texts are not in one column";
            }
        }
    }
    EXPECT_EQ(static_cast<size_t>(row - 12), layout.entries.size());
    EXPECT_EQ(h.Text(layout.closeRow, 15, 26), "  Press any key to return.");
    EXPECT_EQ(h.Pixel(300, layout.innerBottom), 0) << "the panel reaches below the last line";
    EXPECT_EQ(h.Pixel(300, layout.outerBottom), 15) << "the frame's bottom edge";
    EXPECT_EQ(h.Pixel(300, layout.outerBottom + 2), 0) << "and no further";
    EXPECT_LT(layout.outerBottom + 2, kScreenHeight) << "the whole panel is on the screen";
}

TEST(CommandTable, TheHelpListIsTheTablesHelpLines) {
    Harness h;
    h.StartEditor();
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
        EXPECT_NE(readme.find("\n| " + std::string(command.readmeKey) + " |"), std::string::npos)
            << "README.md's key table has no row \"" << command.readmeKey << "\"";
    }
}

}  // namespace
}  // namespace glyph
