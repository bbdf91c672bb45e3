// Whole runs of the program: start-up, the pass's order, the commands, the way out.
#include <gtest/gtest.h>

#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "editor/program.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::Harness;

TEST(StartUp, DriverCallsInOrderAndTheDefaultArrowIsLive) {
    Harness h;
    h.backend.Key("q");
    EXPECT_EQ(h.Run(), 0);
    std::vector<int> functions;
    for (const DriverCall& call : h.machine.driver.CallLog()) {
        functions.push_back(call.function);
    }
    // Reset (0 4 3 4), shape, show, then RestoreDefaultPointer (hide, shape, show); the
    // repaint's hide and show; one pass reads 3 three times; quit hides and resets.
    const std::vector<int> expected = {0, 4, 3, 4, 9, 1, 2, 9, 1, 2, 1, 3, 3, 3, 2, 0, 4, 3, 4};
    EXPECT_EQ(functions, expected);
    EXPECT_EQ(h.machine.display.Mode(), DisplayMode::TextAfterGraphics);
    EXPECT_FALSE(h.backend.GraphicsOpen());
}

TEST(StartUp, NoMouseDetected) {
    Harness h(MachineOptions{.mousePresent = false});
    h.backend.Key("q");
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.backend.TerminalOutput(), "No mouse detected.\n");
    EXPECT_EQ(h.CountDriverCalls(1), 0);
    EXPECT_EQ(h.Pixel(CellInteriorX(2), CellInteriorY(2)), 0) << "no editor screen drawn";
    EXPECT_FALSE(h.backend.ScriptFinished()) << "no key is awaited";
}

TEST(StartUp, NoWindowIsAClearErrorAndStatusOne) {
    Harness h;
    h.backend.SetGraphicsAvailable(false);
    EXPECT_EQ(h.Run(), 1);
    EXPECT_NE(h.backend.ErrorOutput().find("no display"), std::string::npos);
}

TEST(MainLoop, ClosingTheWindowQuitsAsQDoes) {
    Harness h;
    h.backend.Idle(2);
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.machine.driver.CallLog().back().function, 4) << "the driver was reset";
    EXPECT_EQ(h.machine.display.Mode(), DisplayMode::TextAfterGraphics);
}

TEST(MainLoop, EscapeQuitsBeforeTheMouseIsRead) {
    Harness h;
    h.backend.MouseTo(140, 220).Idle().MouseTo(40, 40).Key("\x1b");
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.Text(30, 5, 12), "X: 8   Y: 12") << "the readout of the pass before";
}

TEST(MainLoop, ReadoutOverTheGrid) {
    struct Case {
        int x, y;
        std::string want;  // columns 1-20 of row 30
    };
    const Case cases[] = {
        {130, 230, "    X: 7   Y: 12    "}, {319, 319, "    X: 16  Y: 16    "},
        {0, 0, "    X: 1   Y: 1     "},     {320, 100, std::string(20, ' ')},
        {100, 320, std::string(20, ' ')},   {100, 470, std::string(20, ' ')},
    };
    for (const Case& c : cases) {
        Harness h;
        h.backend.MouseTo(c.x, c.y).Idle();
        h.Run();
        EXPECT_EQ(h.Text(30, 1, 20), c.want) << c.x << "," << c.y;
        EXPECT_EQ(h.TextColourAt(30, 5) == -1 || h.TextColourAt(30, 5) == 12, true);
    }
}

TEST(MainLoop, IdlePassesLeaveNothingToRedraw) {
    for (auto [x, y] : {std::pair{130, 230}, {600, 400}}) {
        Harness h;
        h.backend.MouseTo(x, y).Idle(6);
        h.StartEditor();
        h.RunPasses(2);
        const FrameKey before = h.machine.CurrentFrameKey();
        h.RunPasses(4);
        EXPECT_EQ(h.machine.CurrentFrameKey(), before) << "pointer at " << x << "," << y;
    }
}

TEST(MainLoop, ShrinkingNumbersLeaveNoStaleDigit) {
    Harness h;
    h.backend.MouseTo(310, 310).Idle().MouseTo(10, 10).Idle();
    h.Run();
    EXPECT_EQ(h.Text(30, 1, 20), "    X: 1   Y: 1     ");
}

TEST(MainLoop, ClearingTheReadoutErasesTheBottomOfThePanelEdge) {
    Harness h;
    h.backend.MouseTo(600, 100).Idle();
    h.Run();
    EXPECT_EQ(h.Pixel(325, 463), 11);
    EXPECT_EQ(h.Pixel(325, 464), 0);
}

TEST(MainLoop, KeyBeatsAButtonInTheSamePass) {
    Harness h;
    // The WHITE swatch is under the pointer with the button held; T wins this pass.
    h.backend.MouseTo(344, 150).Press(MouseButton::Left).Key("t");
    h.Run();
    // The close after the script quits; the pen was never picked.
    EXPECT_EQ(h.PenColour(), 11);
    EXPECT_EQ(h.Pixel(390, 290), 11);
}

TEST(MainLoop, HeldButtonActsInTheNextPass) {
    Harness h;
    h.backend.MouseTo(344, 150).Press(MouseButton::Left).Key("t").Idle();
    h.Run();
    EXPECT_EQ(h.PenColour(), 15);
}

TEST(MainLoop, RightButtonTriesTheImageOutOnEveryPass) {
    Harness h;
    h.backend.Key("c").MouseTo(600, 400).Press(MouseButton::Right).Idle(3);
    h.backend.Release(MouseButton::Right).Idle(2);
    h.StartEditor();
    const int shapesAtStart = h.CountDriverCalls(9);
    h.RunPasses(1);
    EXPECT_EQ(h.machine.driver.Shape().MaskRows()[0], 0x9FFF) << "C leaves the live pointer";
    h.RunPasses(3);
    EXPECT_EQ(h.machine.driver.Shape().MaskRows()[0], 0xFFFF);
    EXPECT_EQ(h.machine.driver.Shape().MaskRows()[16], 0);
    EXPECT_EQ(h.CountDriverCalls(9) - shapesAtStart, 3) << "held for three passes";
    h.RunPasses(2);
    EXPECT_EQ(h.CountDriverCalls(9) - shapesAtStart, 3) << "releasing changes nothing further";
    EXPECT_TRUE(h.machine.driver.PointerVisible());
}

TEST(MainLoop, BothButtonsPaintAndDoNotTryOut) {
    Harness h;
    h.backend.MouseTo(344, 182).Click(MouseButton::Left, 344, 182);  // BLACK pen
    h.backend.MouseTo(30, 30).Press(MouseButton::Left).Press(MouseButton::Right).Idle();
    h.backend.Release(MouseButton::Left).Release(MouseButton::Right).Key("x");
    h.Run();
    EXPECT_EQ(h.Pixel(CellInteriorX(2), CellInteriorY(2)), 0);
    EXPECT_EQ(RowText(h.session.shape.image, 2)[1], '0');
    EXPECT_EQ(h.CountDriverCalls(9), 2) << "only the start-up's two shapes";
}

TEST(MainLoop, CommandsActOnTheShape) {
    struct Case {
        std::string keys;
        uint16_t wantLiveWord1;  // of the live pointer after the keys
        char wantMaskRow1Col2;  // of the edited image
    };
    const Case cases[] = {
        {"ct", 0xFFFF, '1'},      // C then T: every pixel leaves the screen unchanged
        {"CT", 0xFFFF, '1'},      // capitals and lower case do the same
        {"ctr", 0x9FFF, '1'},     // R restores the default; the grid keeps the cleared image
        {"ctrt", 0xFFFF, '1'},    // and a following T makes the edited image live again
        {"c", 0x9FFF, '1'},       // C alone changes the image, not the live pointer
        {"t", 0x9FFF, '0'},       // T of the default image
        {"\r\b\t", 0x9FFF, '0'},  // other keys are read and dropped
    };
    for (const Case& c : cases) {
        Harness h;
        h.backend.MouseTo(600, 400);
        for (char key : c.keys) {
            h.backend.Key(std::string(1, key));
        }
        h.backend.ExtendedKey(keys::ScanCode::PageUp);
        h.StartEditor();
        h.RunPasses(static_cast<int>(c.keys.size()) + 1);
        EXPECT_EQ(h.machine.driver.Shape().MaskRows()[0], c.wantLiveWord1) << c.keys;
        EXPECT_EQ(RowText(h.session.shape.image, 1)[1], c.wantMaskRow1Col2) << c.keys;
        EXPECT_TRUE(h.machine.driver.PointerVisible()) << c.keys;
    }
}

TEST(MainLoop, ClearRepaintsAndResetsThePen) {
    Harness h;
    h.backend.Click(MouseButton::Left, 344, 150).Key("c").Click(MouseButton::Left, 30, 30);
    h.StartEditor();
    h.RunPasses(1);
    EXPECT_EQ(h.PenColour(), 15);
    h.RunPasses(1);
    EXPECT_EQ(h.PenColour(), 11);
    EXPECT_EQ(h.Pixel(390, 290), 11) << "indicator";
    h.RunPasses(1);
    EXPECT_EQ(h.Pixel(CellInteriorX(2), CellInteriorY(2)), 11) << "painted UNCHANGED";
    EXPECT_EQ(RowText(h.session.shape.image, 18)[1], '0');
}

}  // namespace
}  // namespace glyph
