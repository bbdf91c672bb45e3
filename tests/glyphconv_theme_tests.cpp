// glyphconv --theme over a folder that already holds things: what it may replace and what it
// refuses.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "formats/editor/pointer_formats.h"
#include "formats/inverted_stand_ins.h"
#include "glyphconv/glyphconv_cli.h"
#include "glyphconv_cli_run.h"
#include "model/pointer_shape.h"
#include "test_files.h"

namespace glyph {
namespace {

namespace fs = std::filesystem;
using testing::Cli;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// The arrow without its INVERTED pixels, which an Xcursor file lacks, so that a run
// prints no warning.
std::string ArrowFile() {
    return BinaryFormat(WithoutInverted(PointerImage::DefaultArrow(), InvertPolicy::Black)->image);
}

// What stands at a name of the folder, for comparing before and after a run.
std::string Describe(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) {
        return "link to " + fs::read_symlink(path).string();
    }
    if (fs::is_directory(status)) {
        return "directory";
    }
    if (fs::exists(status)) {
        const std::string bytes = ReadWholeFile(path);
        return "file of " + (bytes.size() < 20 ? bytes : std::to_string(bytes.size()) + " bytes");
    }
    return "nothing";
}

// An alias name that holds anything but a link a theme run would make there (a file,
// a directory, a link to somewhere else) is refused with one line naming it, and the
// whole theme is left as it was; a theme run's own links are replaced.
TEST(GlyphconvTheme, AnAliasReplacesOnlyALinkAThemeRunMakes) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& cursors)> prepare;
        std::string refusal;  // what the message says stands there; empty: replaced
    };
    const Case cases[] = {
        {"a file of the user's at an alias",
         [](const fs::path& cursors) { WriteWholeFile(cursors / "arrow", "mine"); },
         "a file of its own, not a link"},
        {"a cursor an earlier run gave the alias as its role",
         [](const fs::path& cursors) { WriteWholeFile(cursors / "arrow", ArrowFile()); },
         "a file of its own, not a link"},
        {"a directory at an alias",
         [](const fs::path& cursors) { fs::create_directory(cursors / "arrow"); },
         "a folder, not a link"},
        {"a link out of the theme at an alias",
         [](const fs::path& cursors) { fs::create_symlink("/etc/hostname", cursors / "arrow"); },
         "a link to /etc/hostname, no name of left_ptr's group"},
        {"a link to another group's cursor at an alias",
         [](const fs::path& cursors) { fs::create_symlink("watch", cursors / "arrow"); },
         "a link to watch, no name of left_ptr's group"},
        {"a link of a run that gave the same role",
         [](const fs::path& cursors) { fs::create_symlink("left_ptr", cursors / "arrow"); }, ""},
        {"a link of a run that gave another name of the group",
         [](const fs::path& cursors) { fs::create_symlink("default", cursors / "arrow"); }, ""},
        {"a dangling link of a theme run",
         [](const fs::path& cursors) { fs::create_symlink("top_left_arrow", cursors / "arrow"); },
         ""},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / "ARROW.BIN", ArrowFile());
        const fs::path theme = dir / "image";
        const fs::path cursors = theme / "cursors";
        fs::create_directories(cursors);
        WriteWholeFile(theme / "index.theme", "old index");
        WriteWholeFile(cursors / "left_ptr", "old cursor");
        c.prepare(cursors);
        const std::vector<std::string> names = {"arrow", "default", "left_ptr", "top_left_arrow"};
        std::vector<std::string> before;
        for (const std::string& name : names) {
            before.push_back(Describe(cursors / name));
        }
        Cli cli;
        const int status =
            cli.Run({"--theme", theme.string(), (dir / "ARROW.BIN").string() + "=left_ptr"});
        if (c.refusal.empty()) {
            EXPECT_EQ(status, 0) << c.name << ": " << cli.err.str();
            EXPECT_EQ(Describe(cursors / "arrow"), "link to left_ptr") << c.name;
            EXPECT_NE(ReadWholeFile(cursors / "left_ptr"), "old cursor") << c.name;
            continue;
        }
        EXPECT_EQ(status, 1) << c.name;
        EXPECT_EQ(cli.err.str(), "glyphconv: " + (cursors / "arrow").string() + ": " + c.refusal +
                                     ", so the link to left_ptr would replace it; nothing was "
                                     "written\n")
            << c.name;
        EXPECT_EQ(ReadWholeFile(theme / "index.theme"), "old index") << c.name;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(Describe(cursors / names[i]), before[i]) << c.name << ": " << names[i];
        }
    }
}

// Into a folder that is not there yet, a refused run makes no folder either.
TEST(GlyphconvTheme, ARoleGivenTwiceIsRefusedBeforeAnythingIsMade) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "ARROW.BIN", ArrowFile());
    const std::string arrow = (dir / "ARROW.BIN").string();
    const fs::path theme = dir / "image";
    Cli cli;
    EXPECT_EQ(cli.Run({"--theme", theme.string(), arrow + "=left_ptr", arrow + "=watch",
                       arrow + "=left_ptr"}),
              2);
    EXPECT_EQ(cli.err.str(),
              "glyphconv: --theme takes each role once, and left_ptr is given twice\n"
              "Try 'glyphconv --help'.\n");
    EXPECT_FALSE(fs::exists(theme));
}

// A theme whose later cursor cannot be written leaves the folder as it found it: the
// links it made are gone, the files it replaced have their old bytes, the links it
// took away are back.
TEST(GlyphconvTheme, AThemeThatFailsPutsTheFolderBack) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "ARROW.BIN", ArrowFile());
    const std::string arrow = (dir / "ARROW.BIN").string();
    const fs::path theme = dir / "image";
    const fs::path cursors = theme / "cursors";
    fs::create_directories(cursors / "watch");  // a directory where a cursor must go
    WriteWholeFile(theme / "index.theme", "old index");
    fs::create_symlink("default", cursors / "left_ptr");
    Cli cli;
    EXPECT_EQ(cli.Run({"--theme", theme.string(), arrow + "=left_ptr", arrow + "=watch"}), 1);
    EXPECT_NE(cli.err.str().find((cursors / "watch").string() + ": "), std::string::npos)
        << cli.err.str();
    EXPECT_EQ(ReadWholeFile(theme / "index.theme"), "old index");
    EXPECT_EQ(Describe(cursors / "left_ptr"), "link to default");
    for (const char* alias : {"arrow", "default", "top_left_arrow", "wait"}) {
        EXPECT_EQ(Describe(cursors / alias), "nothing") << alias;
    }
}

// A theme never leaves its folder through a link it did not make: a link at the index
// or in place of the cursors' folder refuses the run, and what it leads to is untouched.
TEST(GlyphconvTheme, ALinkOutOfTheThemeIsNotWrittenThrough) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "ARROW.BIN", ArrowFile());
    const std::string arrow = (dir / "ARROW.BIN").string();
    fs::create_directories(dir / "elsewhere");
    WriteWholeFile(dir / "elsewhere" / "victim", "someone's file");
    struct Case {
        const char* name;
        std::function<void(const fs::path& theme)> plant;
    };
    const Case cases[] = {
        {"index.theme", [&](const fs::path& theme) {
             fs::create_directories(theme);
             fs::create_symlink(dir / "elsewhere" / "victim", theme / "index.theme");
         }},
        {"cursors", [&](const fs::path& theme) {
             fs::create_directories(theme);
             fs::create_symlink(dir / "elsewhere", theme / "cursors");
         }},
    };
    for (const Case& c : cases) {
        const fs::path theme = dir / (std::string("theme-") + c.name);
        c.plant(theme);
        Cli cli;
        EXPECT_EQ(cli.Run({"--theme", theme.string(), arrow + "=left_ptr"}), 1) << c.name;
        EXPECT_NE(cli.err.str().find("a link, which a theme does not write through"),
                  std::string::npos)
            << c.name << ": " << cli.err.str();
        EXPECT_EQ(ReadWholeFile(dir / "elsewhere" / "victim"), "someone's file") << c.name;
        EXPECT_EQ(Describe(dir / "elsewhere" / "left_ptr"), "nothing") << c.name;
    }
}

}  // namespace
}  // namespace glyph
