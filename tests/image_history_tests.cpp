// The whole-image transforms and the undo history, on small images built in memory.
#include <gtest/gtest.h>

#include "model/image_transforms.h"
#include "model/undo_history.h"

namespace glyph {
namespace {

// The pen of pixel (x, y), both 0-15 from the top left.
Pen PenAt(const PointerShape& shape, int x, int y) {
    return *PenOf(shape.maskRows.Character(y + 1, x + 1), shape.maskRows.Character(y + 17, x + 1));
}

void SetPen(PointerShape& shape, int x, int y, Pen pen) {
    const PenMasks masks = MasksOf(pen);
    shape.maskRows.SetCharacter(y + 1, x + 1, masks.screenMask);
    shape.maskRows.SetCharacter(y + 17, x + 1, masks.cursorMask);
}

// A blank image with three pens placed so that no transform maps the pattern onto
// itself: WHITE at (2, 0), BLACK at (0, 5), INVERTED at (15, 15); hot spot 2, 0.
PointerShape Marked() {
    PointerShape shape;
    shape.ClearShape();
    SetPen(shape, 2, 0, Pen::White);
    SetPen(shape, 0, 5, Pen::Black);
    SetPen(shape, 15, 15, Pen::Inverted);
    shape.SetHotSpot({2, 0});
    return shape;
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
        PointerShape shape = Marked();
        shape.pointerWords[0] = 1234;
        TransformImage(shape, c.transform);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                Pen want = Unchanged;
                for (const Placed& p : c.want) {
                    if (p.x == x && p.y == y) {
                        want = p.pen;
                    }
                }
                EXPECT_EQ(PenAt(shape, x, y), want) << c.name << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(shape.ImageHotSpot(), c.wantHotSpot) << c.name;
        EXPECT_EQ(shape.pointerWords[0], 1234) << c.name << ": the live words are not touched";
    }
}

TEST(TransformImage, ShiftsBringInUnchangedWhateverTheImage) {
    // An all-BLACK image shows what comes in: the new edge is UNCHANGED, nothing wraps.
    PointerShape shape;
    for (int i = 1; i <= 32; ++i) {
        shape.maskRows.Store(i, std::string(16, '0'));
    }
    TransformImage(shape, ImageTransform::ShiftRight);
    TransformImage(shape, ImageTransform::ShiftDown);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(PenAt(shape, 0, i), Pen::Unchanged) << "left column, row " << i;
        EXPECT_EQ(PenAt(shape, i, 0), Pen::Unchanged) << "top row, column " << i;
    }
    EXPECT_EQ(PenAt(shape, 1, 1), Pen::Black);
    EXPECT_EQ(PenAt(shape, 15, 15), Pen::Black);
}

TEST(TransformImage, RepeatsComeBackToTheStart) {
    PointerShape shape;
    shape.LoadDefaultShape();
    shape.SetHotSpot({4, 9});
    const PointerShape start = shape;
    for (int i = 0; i < 4; ++i) {
        TransformImage(shape, ImageTransform::RotateClockwise);
    }
    EXPECT_EQ(shape.maskRows, start.maskRows);
    EXPECT_EQ(shape.ImageHotSpot(), start.ImageHotSpot());
    TransformImage(shape, ImageTransform::MirrorLeftRight);
    TransformImage(shape, ImageTransform::FlipTopBottom);
    TransformImage(shape, ImageTransform::RotateClockwise);
    TransformImage(shape, ImageTransform::RotateClockwise);
    EXPECT_EQ(shape.maskRows, start.maskRows) << "a half turn is a mirror and a flip";
    EXPECT_EQ(shape.ImageHotSpot(), start.ImageHotSpot());
}

TEST(ImageSnapshot, KeepsEveryBitAndTheHotSpot) {
    PointerShape shape;
    shape.LoadDefaultShape();
    shape.SetHotSpot({15, 0});
    PointerShape copy;
    ImageSnapshot::Of(shape).RestoreInto(copy);
    EXPECT_EQ(copy.maskRows, shape.maskRows);
    EXPECT_EQ(copy.ImageHotSpot(), shape.ImageHotSpot());
}

struct HistoryFixture : ::testing::Test {
    HistoryFixture() {
        shape.ClearShape();
        history.Checkpoint(shape);
    }
    // One edit: pixel i (0-255) painted BLACK, then a checkpoint.
    void Edit(int i) {
        SetPen(shape, i % 16, i / 16, Pen::Black);
        ASSERT_TRUE(history.Checkpoint(shape)) << "edit " << i;
    }
    PointerShape shape;
    UndoHistory history;
};

TEST_F(HistoryFixture, UndoAndRedoWalkTheSteps) {
    EXPECT_FALSE(history.Undo(shape)) << "nothing to undo yet";
    const PointerShape blank = shape;
    Edit(0);
    const PointerShape one = shape;
    shape.SetHotSpot({7, 7});
    ASSERT_TRUE(history.Checkpoint(shape)) << "a hot-spot change alone is a step";
    EXPECT_FALSE(history.Checkpoint(shape)) << "no change, no step";

    ASSERT_TRUE(history.Undo(shape));
    EXPECT_EQ(shape.ImageHotSpot(), HotSpot{});
    EXPECT_EQ(shape.maskRows, one.maskRows);
    ASSERT_TRUE(history.Undo(shape));
    EXPECT_EQ(shape.maskRows, blank.maskRows);
    EXPECT_FALSE(history.Undo(shape));
    ASSERT_TRUE(history.Redo(shape));
    ASSERT_TRUE(history.Redo(shape));
    EXPECT_EQ(shape.ImageHotSpot(), (HotSpot{7, 7}));
    EXPECT_FALSE(history.Redo(shape));
}

TEST_F(HistoryFixture, AChangeNotYetRecordedIsKeptAndEndsRedo) {
    Edit(0);
    Edit(1);
    ASSERT_TRUE(history.Undo(shape));
    // An edit made after the undo, not checkpointed: undo records it first, so redo
    // can bring it back, and the step undone before can no longer be redone.
    SetPen(shape, 5, 5, Pen::White);
    const PointerShape edited = shape;
    ASSERT_TRUE(history.Undo(shape));
    EXPECT_EQ(PenAt(shape, 5, 5), Pen::Unchanged);
    EXPECT_EQ(PenAt(shape, 0, 0), Pen::Black);
    ASSERT_TRUE(history.Redo(shape));
    EXPECT_EQ(shape.maskRows, edited.maskRows);
    EXPECT_FALSE(history.Redo(shape));
}

TEST_F(HistoryFixture, TheOldestStepsGoBeyondTheCapacity) {
    const size_t steps = UndoHistory::kDefaultCapacity + 50;
    for (size_t i = 0; i < steps; ++i) {
        // Alternate two pens on the 256 pixels so that every edit is a change.
        const int pixel = static_cast<int>(i % 256);
        SetPen(shape, pixel % 16, pixel / 16, (i / 256) % 2 == 0 ? Pen::Black : Pen::White);
        ASSERT_TRUE(history.Checkpoint(shape)) << "edit " << i;
    }
    EXPECT_EQ(history.UndoSteps(), UndoHistory::kDefaultCapacity);
    size_t undone = 0;
    while (history.Undo(shape)) {
        ++undone;
    }
    EXPECT_EQ(undone, UndoHistory::kDefaultCapacity);
    EXPECT_GE(undone, 256u);
    EXPECT_EQ(history.RedoSteps(), UndoHistory::kDefaultCapacity);
    // The oldest reachable image is the one after the first 50 edits.
    EXPECT_EQ(PenAt(shape, 49 % 16, 49 / 16), Pen::Black);
    EXPECT_EQ(PenAt(shape, 50 % 16, 50 / 16), Pen::Unchanged);
}

}  // namespace
}  // namespace glyph
