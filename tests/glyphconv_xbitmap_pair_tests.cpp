// glyphconv and X bitmap pairs: the mask found beside its bitmap, the pair written
// whole or not at all, and the defines read as Xlib reads them.
#include <gtest/gtest.h>

#include <optional>

#include "formats/editor/pointer_formats.h"
#include "formats/x11/x_cursor_writers.h"
#include "glyphconv_cli_run.h"
#include "test_files.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::Cli;
using testing::DefaultImage;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

TEST(GlyphconvCli, XBitmapPairsAreReplacedTogetherOrNotAtAll) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "A.BIN", BinaryFormat(DefaultImage()));
    WriteWholeFile(dir / "pair.xbm", "old");
    std::filesystem::create_directory(dir / "pair_mask.xbm");
    Cli cli;
    EXPECT_EQ(cli.Run({(dir / "A.BIN").string(), (dir / "pair.xbm").string()}), 1);
    EXPECT_NE(cli.err.str().find("pair_mask.xbm: Path/File access error"), std::string::npos)
        << cli.err.str();
    EXPECT_EQ(ReadWholeFile(dir / "pair.xbm"), "old");
}

// A mask name that leads to the bitmap itself would leave only the mask, reported as
// success; the pair is refused before anything is written.
TEST(GlyphconvCli, APairWhoseTwoNamesAreOneFileIsRefused) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool hardLink;
    };
    for (const Case c : {Case{"a symbolic link", false}, Case{"a hard link", true}}) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / "A.BIN", BinaryFormat(DefaultImage()));
        WriteWholeFile(dir / "out.xbm", "old");
        if (c.hardLink) {
            fs::create_hard_link(dir / "out.xbm", dir / "out_mask.xbm");
        } else {
            fs::create_symlink("out.xbm", dir / "out_mask.xbm");
        }
        Cli cli;
        EXPECT_EQ(cli.Run({(dir / "A.BIN").string(), (dir / "out.xbm").string()}), 1) << c.name;
        EXPECT_NE(cli.err.str().find("out_mask.xbm: the same file as "), std::string::npos)
            << c.name << ": " << cli.err.str();
        EXPECT_EQ(ReadWholeFile(dir / "out.xbm"), "old") << c.name;
    }
}

// A pair that fails leaves every name it found as it was, whatever it could or could
// not read, and removes only what it made itself.
TEST(GlyphconvCli, AFailedPairKeepsEveryNameThatWasThere) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::optional<std::string> bitmap;  // nothing: no file of that name
        fs::perms bitmapMode;
        bool maskReadOnly;  // else the mask is a link into a missing directory
    };
    const std::string big(17 * 1024 * 1024, 'o');
    const Case cases[] = {
        {"a read-only mask beside a bitmap too big to read back", big, fs::perms(0644), true},
        {"a bitmap nobody but its owner may write, not read", "content", fs::perms(0200), false},
        {"an old bitmap and a mask that cannot be made", "old", fs::perms(0644), false},
        {"a new bitmap and a mask that cannot be made", std::nullopt, fs::perms(0644), false},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / "A.BIN", BinaryFormat(DefaultImage()));
        if (c.bitmap) {
            WriteWholeFile(dir / "out.xbm", *c.bitmap);
            fs::permissions(dir / "out.xbm", c.bitmapMode);
        }
        if (c.maskReadOnly) {
            WriteWholeFile(dir / "out_mask.xbm", "mask");
            fs::permissions(dir / "out_mask.xbm", fs::perms(0444));
        } else {
            fs::create_symlink(dir / "missing" / "m.xbm", dir / "out_mask.xbm");
        }
        Cli cli;
        EXPECT_EQ(cli.Run({(dir / "A.BIN").string(), (dir / "out.xbm").string()}), 1) << c.name;
        EXPECT_NE(cli.err.str(), "") << c.name;
        EXPECT_EQ(fs::exists(dir / "out.xbm"), c.bitmap.has_value()) << c.name;
        if (c.bitmap) {
            EXPECT_EQ(fs::file_size(dir / "out.xbm"), c.bitmap->size()) << c.name;
            fs::permissions(dir / "out.xbm", fs::perms::owner_read, fs::perm_options::add);
            EXPECT_TRUE(ReadWholeFile(dir / "out.xbm") == *c.bitmap) << c.name;
        }
        if (c.maskReadOnly) {
            EXPECT_EQ(ReadWholeFile(dir / "out_mask.xbm"), "mask") << c.name;
        } else {
            EXPECT_TRUE(fs::is_symlink(dir / "out_mask.xbm")) << c.name;
        }
    }
}

TEST(GlyphconvCli, XBitmapsFindTheirMasks) {
    TemporaryDirectory dir;
    PointerImage plain = WithoutInverted(DefaultImage(), InvertPolicy::Black)->image;
    const XBitmapPair pair = WriteXBitmapPair(plain, "arrow");
    PointerImage rows = plain;
    // The names X bitmaps use for their masks, with and without an extension.
    struct Case {
        const char* source;
        const char* mask;
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {"a.xbm", "a_mask.xbm", {}}, {"left_ptr", "left_ptrmsk", {}},
        {"star", "starMask", {}},    {"b.xbm", "other", {"--mask", (dir / "other").string()}},
        {"O.XBM", "O_mask.XBM", {}}, {"P.XBM", "P_mask.xbm", {}},
    };
    for (const Case& c : cases) {
        WriteWholeFile(dir / c.source, pair.source);
        WriteWholeFile(dir / c.mask, pair.mask);
        Cli cli;
        std::vector<std::string> args = {(dir / c.source).string(), "--to", "bin", "-"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        ASSERT_EQ(cli.Run(args), 0) << c.source << ": " << cli.err.str();
        EXPECT_EQ(cli.out.str(), BinaryFormat(rows)) << c.source;
        EXPECT_EQ(cli.err.str().find("no mask"), std::string::npos) << c.source << cli.err.str();
    }
}

TEST(GlyphconvCli, XBitmapPairAndProof) {
    TemporaryDirectory dir;
    PointerImage rows = DefaultImage();
    WriteWholeFile(dir / "A.BIN", BinaryFormat(rows));
    Cli cli;
    ASSERT_EQ(cli.Run({(dir / "A.BIN").string(), (dir / "arrow.xbm").string()}), 0)
        << cli.err.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "arrow_mask.xbm"));
    // The mask takes the bitmap's extension as it is given, and the pair reads back.
    ASSERT_EQ(cli.Run({(dir / "A.BIN").string(), (dir / "O.XBM").string()}), 0) << cli.err.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "O_mask.XBM"));
    ASSERT_EQ(cli.Run({(dir / "O.XBM").string(), "--show"}), 0) << cli.err.str();
    EXPECT_EQ(cli.err.str(), "");
    ASSERT_EQ(cli.Run({(dir / "A.BIN").string(), "--proof", (dir / "proof.png").string()}), 0);
    EXPECT_EQ(ReadWholeFile(dir / "proof.png").substr(1, 3), "PNG");
}

// Ghostscript names its bitmap's defines after the whole file name, "gs_t.xbm_width",
// which is no C identifier; Xlib takes the word after the last underscore, and so do we.
TEST(GlyphconvCli, XBitmapDefinesAreReadAsXlibReadsThem) {
    TemporaryDirectory dir;
    const PointerImage plain = WithoutInverted(DefaultImage(), InvertPolicy::Black)->image;
    const XBitmapPair pair = WriteXBitmapPair(plain, "gs_t.xbm");
    WriteWholeFile(dir / "gs_t.xbm", pair.source);
    WriteWholeFile(dir / "gs_t_mask.xbm", pair.mask);
    Cli cli;
    ASSERT_EQ(cli.Run({(dir / "gs_t.xbm").string(), "--to", "bin", "-"}), 0) << cli.err.str();
    EXPECT_EQ(cli.out.str(), BinaryFormat(plain));
    // A C header that is not one says which format it was read as.
    WriteWholeFile(dir / "other.h", "#define LIMIT_HOT_X 3\nstatic int x[] = {1, 2};\n");
    EXPECT_EQ(cli.Run({(dir / "other.h").string(), "x.bin"}), 1);
    EXPECT_NE(cli.err.str().find("other.h: a C header with no _HOT_X"), std::string::npos)
        << cli.err.str();
}

// The DOS example's header builds its include file with this very command line.

}  // namespace
}  // namespace glyph
