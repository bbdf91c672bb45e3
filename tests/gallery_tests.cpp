// N, the gallery: its files, the picker, Enter as one undo step, Esc.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/saved_state.h"
#include "editor_harness.h"
#include "formats/editor/gallery.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::WithHotSpot;

using testing::DefaultImage;

using testing::DefaultImage;
using testing::Harness;
using testing::ReadWholeFile;

TEST(Gallery, EveryEntryIsAFileOfTheSourceTreeAndAWholePointer) {
    std::set<std::string_view> files;
    for (const EmbeddedFile& file : GalleryFiles()) {
        files.insert(file.name);
        EXPECT_EQ(ReadWholeFile(std::string(GLYPH_SOURCE_DIR) + "/data/gallery/" +
                                std::string(file.name)),
                  file.bytes)
            << file.name << " is built in as it is in data/gallery/";
    }
    // Each entry must name an embedded file and no file may be named twice. The comparison of the
    // two sets after the loop adds the other direction, so a file put in the directory without an
    // entry fails too.
    std::set<std::string_view> listed;
    for (const GalleryEntry& entry : GalleryEntries()) {
        EXPECT_TRUE(listed.insert(entry.fileName).second) << entry.label << " is listed twice";
        EXPECT_TRUE(files.contains(entry.fileName)) << entry.label << ": no file";
        EXPECT_LE(entry.label.size(), 12u) << entry.label << " is wider than the picker";
        const std::optional<PointerImage> pointer = LoadGalleryPointer(entry.fileName);
        // Fatal, because the checks below dereference the pointer.
        ASSERT_TRUE(pointer.has_value()) << entry.label << " does not load as L loads";
        EXPECT_GE(pointer->hotSpot.x, 0) << entry.label;
        EXPECT_LE(pointer->hotSpot.x, 15) << entry.label;
        EXPECT_GE(pointer->hotSpot.y, 0) << entry.label;
        EXPECT_LE(pointer->hotSpot.y, 15) << entry.label;
        // The hot spot is cleared before comparing, so the default arrow with merely another hot
        // spot still counts as the built-in one.
        EXPECT_NE(WithHotSpot(*pointer, {}), DefaultImage())
            << entry.label << " is not the built-in arrow";
    }
    EXPECT_EQ(listed, files) << "every file in data/gallery/ is listed";
    EXPECT_FALSE(LoadGalleryPointer("NONE.BIN").has_value());
}

TEST(Gallery, EnterPutsThePointerInTheGridAsOneUndoStep) {
    Harness h;
    // The picker opens on its first entry, so one Down and Enter take the second, the Hourglass,
    // which is WAIT.BIN. The picker reads its keys within the pass that handles N, so a single
    // pass is enough.
    h.backend.MouseTo(600, 400).Key("n").ExtendedKey(keys::ScanCode::Down).Key("\r").Idle();
    h.StartEditor();
    h.RunPasses(1);
    const std::optional<PointerImage> hourglass = LoadGalleryPointer("WAIT.BIN");
    ASSERT_TRUE(hourglass.has_value());
    EXPECT_EQ(h.session.shape.image, *hourglass);
    EXPECT_EQ(h.Pixel(GridGeometry::InteriorX(2), GridGeometry::InteriorY(1)), 0)
        << "the grid shows the hourglass's black frame";
    // The star marks an image with changes; undoing the only step takes it off again.
    EXPECT_EQ(WindowTitle(h.session), "*Glyphmonger");

    h.backend.Key("\x1a").Idle();
    h.RunPasses(2);
    EXPECT_EQ(h.session.shape.image, DefaultImage()) << "one Ctrl+Z takes it back";
    EXPECT_EQ(h.session.shape.image.hotSpot, HotSpot{});
    EXPECT_EQ(WindowTitle(h.session), "Glyphmonger");
}

TEST(Gallery, EscLeavesTheImageAndTheScreenAsTheyWere) {
    Harness h;
    // After the first repaint the editor's texts have the colour that repaint left, as
    // after C, S or L; the gallery must not change it.
    h.backend.Key("c").MouseTo(600, 400).Idle().Key("n").ExtendedKey(keys::ScanCode::End);
    h.backend.Key("\x1b").Idle();
    h.StartEditor();
    h.RunPasses(2);
    const PointerImage cleared = h.session.shape.image;
    const std::vector<uint8_t> before = h.ScreenPixels();
    h.RunPasses(2);
    EXPECT_EQ(h.session.shape.image, cleared);
    EXPECT_EQ(h.session.shape.image.hotSpot, HotSpot{});
    const std::vector<uint8_t> after = h.ScreenPixels();
    for (size_t i = 0; i < after.size(); ++i) {
        // The screen is 640 pixels wide and stored row by row, so index 1290 is reported as 10,2.
        // The assertion is fatal so that only the first difference is printed, not one line for
        // each pixel.
        ASSERT_EQ(after[i], before[i]) << "first change at " << i % 640 << "," << i / 640;
    }
    h.backend.Key("\x1a").Idle();
    h.RunPasses(2);
    // Had Esc recorded a step, this one Ctrl+Z would have undone that step and left the cleared
    // image in place.
    EXPECT_EQ(h.session.shape.image, DefaultImage()) << "Ctrl+Z undoes C: Esc made no step";
}

TEST(Gallery, ThePanelIsTheLoadPickersWithItsOwnTitle) {
    Harness h;
    h.backend.MouseTo(600, 400).Key("n").ExtendedKey(keys::ScanCode::End);
    h.StartEditor();
    // The script ends with the picker still open, and running out of input throws CloseRequested
    // from inside it. The screen is left as the panel drew it, which the checks below rely on.
    EXPECT_THROW(h.RunPasses(1), CloseRequested);
    EXPECT_EQ(h.Text(8, 35, 14), "       GALLERY");
    EXPECT_EQ(h.Text(19, 35, 20), "Press Esc to cancel.");
    const size_t count = GalleryEntries().size();
    // The entries start at text row 8, so with five of them the last would be on row 12. The star
    // marks the selected entry; the Hourglass on row 9 has a space in its place.
    EXPECT_EQ(h.Text(8 + static_cast<int>(count) - 1, 15, 7), "*Target") << "End: the last";
    EXPECT_EQ(h.Text(9, 15, 10), " Hourglass");
    EXPECT_EQ(h.Pixel(247, 200), 15) << "the load panel's divider";
    EXPECT_FALSE(h.machine.driver.PointerVisible());
}

}  // namespace
}  // namespace glyph
