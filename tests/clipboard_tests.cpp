// Ctrl+C and Ctrl+V through the headless backend's clipboard: the text a copy gives,
// the texts a paste reads, and what a paste that cannot read its text does.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "editor/clipboard_commands.h"
#include "editor/drawing_tools.h"
#include "formats/editor/pointer_formats.h"
#include "test_support.h"

namespace glyph {
namespace {

using testing::Harness;

// The default arrow's 32 words as a listing in `style`: "0x%04X" words joined as C,
// assembly or Pascal would write them.
std::string Listing(std::string_view head, std::string_view prefix, std::string_view tail) {
    std::string text(head);
    for (size_t i = 0; i < DefaultShape.size(); ++i) {
        // Four hexadecimal digits and the closing null fill five of these eight bytes.
        char word[8];
        std::snprintf(word, sizeof word, "%04X", DefaultShape[i]);
        // The separator goes before each word but the first, so no comma is left at the end, which
        // a Pascal array constant would not accept.
        text += (i == 0 ? "" : ", ") + std::string(prefix) + word;
    }
    return text + std::string(tail);
}

// An X bitmap of 32 x 32 blank pixels.
std::string BigBitmap() {
    std::string text =
        "#define big_width 32\n#define big_height 32\n"
        "static unsigned char big_bits[] = {\n";
    // A byte holds 8 pixels, so a row of 32 takes 4 bytes and the 32 rows take 128. The comma
    // after the last byte is valid in a C initialiser.
    for (int i = 0; i < 32 * 4; ++i) {
        text += "0x00,";
    }
    return text + "};\n";
}

PointerImage ArrowWithHotSpot(HotSpot hotSpot) {
    PointerImage arrow = PointerImage::DefaultArrow();
    arrow.hotSpot = hotSpot;
    return arrow;
}

TEST(Clipboard, CtrlCCopiesTheRowsAndTheHotSpotLine) {
    Harness h;
    // The script is queued before the editor starts, but the key is read only in the passes below,
    // so the copy sees the hot spot that is set after StartEditor.
    h.backend.Key(std::string(keys::kCtrlCKey)).MouseTo(600, 400).Idle();
    h.StartEditor();
    h.session.shape.image.hotSpot = {4, 9};
    h.RunPasses(2);
    ASSERT_TRUE(h.backend.ClipboardText().has_value());
    const std::string& text = *h.backend.ClipboardText();
    EXPECT_EQ(text.substr(0, 17), "1001111111111111\n");
    // A row is 16 digits and a newline, 17 characters, so 32 rows take 544, and the 12 of the hot
    // spot line make 556.
    EXPECT_EQ(text.size(), 32u * 17 + std::string("HOTSPOT 4 9\n").size());
    EXPECT_EQ(text.substr(32 * 17), "HOTSPOT 4 9\n") << "the hot spot line, always";
    EXPECT_EQ(ImageOfText(text).image, ArrowWithHotSpot({4, 9})) << "and it reads back";
}

TEST(Clipboard, CtrlVReadsEveryTextTheLoadReadsAsOneUndoStep) {
    struct Case {
        const char* name;
        std::string text;
        HotSpot hotSpot;
    };
    PointerImage moved = ArrowWithHotSpot({7, 3});
    // The hot spot 7, 3 tells the texts that carry it from those that do not. The hexadecimal
    // format is written from the same moved arrow and still comes back with 1, 1, as do the
    // listings, which hold the 32 words alone.
    const Case cases[] = {
        {"the copy's own text", ClipboardTextOf(moved), {7, 3}},
        {"the binary format, CR LF", BinaryFormat(moved), {7, 3}},
        {"the hexadecimal format", HexadecimalFormat(moved), {1, 1}},
        {"Basic Data", BasicDataFormat(moved), {7, 3}},
        {"a C array", Listing("unsigned short arrow[32] = {", "0x", "};\n"), {1, 1}},
        {"an assembly listing", Listing("arrow: dw ", "0x", "\n"), {1, 1}},
        {"a Pascal array", Listing("const Arrow: array[0..31] of Word = (", "$", ");\n"), {1, 1}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.backend.SetClipboard(c.text);
        // The c empties the grid first. Without it the arrow the editor starts with would be there
        // already, and neither the paste nor its undo would show clearly.
        h.backend.Key("c").MouseTo(600, 400).Idle().Key(std::string(keys::kCtrlVKey)).Idle();
        h.StartEditor();
        h.RunPasses(4);
        EXPECT_EQ(h.session.shape.image, ArrowWithHotSpot(c.hotSpot)) << c.name;
        EXPECT_EQ(h.backend.BellCount(), 0) << c.name;
        EXPECT_EQ(h.Pixel(testing::CellInteriorX(2), testing::CellInteriorY(2)), 0)
            << c.name << ": the grid shows it";
        // A single Ctrl+Z must bring back the blank image. If the paste recorded the rows and the
        // hot spot as separate steps, part of it would remain.
        h.backend.Key(std::string(keys::kCtrlZKey)).Idle();
        h.RunPasses(2);
        EXPECT_EQ(h.session.shape.image, PointerImage::Blank()) << c.name << ": one undo step";
    }
}

TEST(Clipboard, ATextThatIsNoPointerRingsTheBellAndSaysWhy) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        const char* reason;
    };
    const Case cases[] = {
        {"nothing on the clipboard", std::nullopt, "Clipboard empty"},
        {"an empty text", "", "Clipboard empty"},
        {"a sentence", "Hello, world.\n", "Not a pointer"},
        {"a picture larger than 16 x 16", BigBitmap(), "Over 16 x 16"},
    };
    for (const Case& c : cases) {
        Harness h;
        h.backend.SetClipboard(c.text);
        h.backend.MouseTo(600, 400).Key(std::string(keys::kCtrlVKey)).Idle();
        h.StartEditor();
        // This is a copy taken before any pass has read the key, so it still holds the old image
        // if the paste changes the session's.
        const PointerImage before = h.session.shape.image;
        h.RunPasses(2);
        EXPECT_EQ(h.backend.BellCount(), 1) << c.name;
        EXPECT_EQ(h.session.shape.image, before) << c.name;
        // The field is 15 characters wide and only "Clipboard empty" fills it, so just the length
        // of the reason is compared.
        EXPECT_EQ(h.Text(30, kDrawingStateColumn, 15).substr(0, std::string(c.reason).size()),
                  c.reason)
            << c.name;
        // The next command key takes the reason away.
        h.backend.Key("y").Idle().Key("y").Idle();
        h.RunPasses(4);
        EXPECT_EQ(h.Text(30, kDrawingStateColumn, 15), std::string(15, ' ')) << c.name;
    }
}

}  // namespace
}  // namespace glyph
