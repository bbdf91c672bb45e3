// The command table against what describes it: its keys, the help list, the F1 panel, the README.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/command_table.h"
#include "editor/extra_keys_panel.h"
#include "test_support.h"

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
    const std::vector<ExtraKeysLayout> pages = LayOutExtraKeys(EditorCommands());
    // Each page is looked at while it waits for its key; the run then ends in the last
    // page's wait.
    size_t page = 0;
    size_t entry = 0;
    std::vector<std::string> shown;
    const auto lookAtPage = [&] {
        const ExtraKeysLayout& layout = pages.at(page);
        for (size_t i = 0; i < layout.entries.size(); ++i) {
            const int row = 12 + static_cast<int>(i);
            shown.push_back(h.Text(row, 15, static_cast<int>(layout.entries[i].size())));
        }
        EXPECT_EQ(h.Text(layout.closeRow, 15, static_cast<int>(layout.closeText.size())),
                  layout.closeText);
        EXPECT_EQ(h.Pixel(300, layout.innerBottom), 0) << "the panel reaches below the last line";
        EXPECT_EQ(h.Pixel(300, layout.outerBottom), 15) << "the frame's bottom edge";
        EXPECT_EQ(h.Pixel(300, layout.outerBottom + 2), 0) << "and no further";
        EXPECT_LT(layout.outerBottom + 2, kScreenHeight) << "the whole panel is on the screen";
        ++page;
    };
    EXPECT_THROW(h.RunPasses(1), CloseRequested);
    lookAtPage();
    for (size_t more = 1; more < pages.size(); ++more) {
        Harness next;
        next.backend.MouseTo(600, 400).ExtendedKey(keys::ScanCode::F1);
        for (size_t turn = 0; turn < more; ++turn) {
            next.backend.Key("x");
        }
        next.StartEditor();
        EXPECT_THROW(next.RunPasses(1), CloseRequested);
        const ExtraKeysLayout& layout = pages.at(page);
        for (size_t i = 0; i < layout.entries.size(); ++i) {
            const int row = 12 + static_cast<int>(i);
            shown.push_back(next.Text(row, 15, static_cast<int>(layout.entries[i].size())));
        }
        EXPECT_EQ(next.Text(layout.closeRow, 15, static_cast<int>(layout.closeText.size())),
                  layout.closeText);
        ++page;
    }
    EXPECT_EQ(pages.back().closeText, "  Press any key to return.");
    for (const Command& command : EditorCommands()) {
        for (size_t i = 0; i < command.panelText.size(); ++i, ++entry) {
            const std::string& line = shown.at(entry);
            if (i == 0) {
                EXPECT_EQ(line.substr(2, command.panelKey.size()), command.panelKey);
            }
            EXPECT_NE(line.find(command.panelText[i]), std::string::npos) << command.readmeKey;
        }
    }
    EXPECT_EQ(entry, shown.size()) << "every entry shown once, in the table's order";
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
