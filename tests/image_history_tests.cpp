// The whole-image transforms and the undo history, on small images built in memory.
#include <gtest/gtest.h>

#include "model/image_transforms.h"
#include "model/undo_history.h"

namespace glyph {
namespace {

// A blank image with three pens placed so that no transform maps the pattern onto
// itself: WHITE at (2, 0), BLACK at (0, 5), INVERTED at (15, 15); hot spot 2, 0.
PointerImage Marked() {
    PointerImage image = PointerImage::Blank();
    image.Set(2, 0, Pen::White);
    image.Set(0, 5, Pen::Black);
    image.Set(15, 15, Pen::Inverted);
    image.hotSpot = {2, 0};
    return image;
}

TEST(TransformImage, MovesEveryPenAndTheHotSpot) {
    struct Placed {
        int x, y;
        Pen pen;
    };
    struct Case {
        const char* name;
        ImageTransform transform;
        std::vector<Placed> want;  // every pixel not listed is UNCHANGED
        HotSpot wantHotSpot;
    };
    using enum ImageTransform;
    using enum Pen;
    const Case cases[] = {
        {"mirror", MirrorLeftRight, {{13, 0, White}, {15, 5, Black}, {0, 15, Inverted}}, {13, 0}},
        {"flip", FlipTopBottom, {{2, 15, White}, {0, 10, Black}, {15, 0, Inverted}}, {2, 15}},
        // Clockwise: the top row becomes the right column.
        {"rotate", RotateClockwise, {{15, 2, White}, {10, 0, Black}, {0, 15, Inverted}}, {15, 2}},
        {"right", ShiftRight, {{3, 0, White}, {1, 5, Black}}, {3, 0}},
        {"left", ShiftLeft, {{1, 0, White}, {14, 15, Inverted}}, {1, 0}},
        {"down", ShiftDown, {{2, 1, White}, {0, 6, Black}}, {2, 1}},
        // The hot spot cannot leave the image: it stays on the top edge.
        {"up", ShiftUp, {{0, 4, Black}, {15, 14, Inverted}}, {2, 0}},
    };
    for (const Case& c : cases) {
        PointerImage image = Marked();
        TransformImage(image, c.transform);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                Pen want = Unchanged;
                for (const Placed& p : c.want) {
                    if (p.x == x && p.y == y) {
                        want = p.pen;
                    }
                }
                EXPECT_EQ(image.At(x, y), want) << c.name << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(image.hotSpot, c.wantHotSpot) << c.name;
    }
}

TEST(TransformImage, ShiftsBringInUnchangedWhateverTheImage) {
    // An all-BLACK image shows what comes in: the new edge is UNCHANGED, nothing wraps.
    PointerImage image;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            image.Set(x, y, Pen::Black);
        }
    }
    TransformImage(image, ImageTransform::ShiftRight);
    TransformImage(image, ImageTransform::ShiftDown);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(image.At(0, i), Pen::Unchanged) << "left column, row " << i;
        EXPECT_EQ(image.At(i, 0), Pen::Unchanged) << "top row, column " << i;
    }
    EXPECT_EQ(image.At(1, 1), Pen::Black);
    EXPECT_EQ(image.At(15, 15), Pen::Black);
}

TEST(TransformImage, RepeatsComeBackToTheStart) {
    PointerImage image = PointerImage::DefaultArrow();
    image.hotSpot = {4, 9};
    const PointerImage start = image;
    for (int i = 0; i < 4; ++i) {
        TransformImage(image, ImageTransform::RotateClockwise);
    }
    EXPECT_EQ(image, start);
    EXPECT_EQ(image.hotSpot, start.hotSpot);
    TransformImage(image, ImageTransform::MirrorLeftRight);
    TransformImage(image, ImageTransform::FlipTopBottom);
    TransformImage(image, ImageTransform::RotateClockwise);
    TransformImage(image, ImageTransform::RotateClockwise);
    EXPECT_EQ(image, start) << "a half turn is a mirror and a flip";
    EXPECT_EQ(image.hotSpot, start.hotSpot);
}

struct HistoryFixture : ::testing::Test {
    HistoryFixture() {
        image = PointerImage::Blank();
        history.Checkpoint(image);
    }
    // One edit: pixel i (0-255) painted BLACK, then a checkpoint.
    void Edit(int i) {
        image.Set(i % 16, i / 16, Pen::Black);
        ASSERT_TRUE(history.Checkpoint(image)) << "edit " << i;
    }
    PointerImage image;
    UndoHistory history;
};

TEST_F(HistoryFixture, UndoAndRedoWalkTheSteps) {
    EXPECT_FALSE(history.Undo(image)) << "nothing to undo yet";
    const PointerImage blank = image;
    Edit(0);
    const PointerImage one = image;
    image.hotSpot = {7, 7};
    ASSERT_TRUE(history.Checkpoint(image)) << "a hot-spot change alone is a step";
    EXPECT_FALSE(history.Checkpoint(image)) << "no change, no step";

    ASSERT_TRUE(history.Undo(image));
    EXPECT_EQ(image.hotSpot, HotSpot{});
    EXPECT_EQ(image, one);
    ASSERT_TRUE(history.Undo(image));
    EXPECT_EQ(image, blank);
    EXPECT_FALSE(history.Undo(image));
    ASSERT_TRUE(history.Redo(image));
    ASSERT_TRUE(history.Redo(image));
    EXPECT_EQ(image.hotSpot, (HotSpot{7, 7}));
    EXPECT_FALSE(history.Redo(image));
}

TEST_F(HistoryFixture, AChangeNotYetRecordedIsKeptAndEndsRedo) {
    Edit(0);
    Edit(1);
    ASSERT_TRUE(history.Undo(image));
    // An edit made after the undo, not checkpointed: undo records it first, so redo
    // can bring it back, and the step undone before can no longer be redone.
    image.Set(5, 5, Pen::White);
    const PointerImage edited = image;
    ASSERT_TRUE(history.Undo(image));
    EXPECT_EQ(image.At(5, 5), Pen::Unchanged);
    EXPECT_EQ(image.At(0, 0), Pen::Black);
    ASSERT_TRUE(history.Redo(image));
    EXPECT_EQ(image, edited);
    EXPECT_FALSE(history.Redo(image));
}

TEST_F(HistoryFixture, TheOldestStepsGoBeyondTheCapacity) {
    const size_t steps = UndoHistory::kDefaultCapacity + 50;
    for (size_t i = 0; i < steps; ++i) {
        // Alternate two pens on the 256 pixels so that every edit is a change.
        const int pixel = static_cast<int>(i % 256);
        image.Set(pixel % 16, pixel / 16, (i / 256) % 2 == 0 ? Pen::Black : Pen::White);
        ASSERT_TRUE(history.Checkpoint(image)) << "edit " << i;
    }
    EXPECT_EQ(history.UndoSteps(), UndoHistory::kDefaultCapacity);
    size_t undone = 0;
    while (history.Undo(image)) {
        ++undone;
    }
    EXPECT_EQ(undone, UndoHistory::kDefaultCapacity);
    EXPECT_GE(undone, 256u);
    EXPECT_EQ(history.RedoSteps(), UndoHistory::kDefaultCapacity);
    // The oldest reachable image is the one after the first 50 edits.
    EXPECT_EQ(image.At(49 % 16, 49 / 16), Pen::Black);
    EXPECT_EQ(image.At(50 % 16, 50 / 16), Pen::Unchanged);
}

}  // namespace
}  // namespace glyph
