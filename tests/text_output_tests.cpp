// The text-output rules: fit check, waiting cursor, line ends, scrolling, row 30.
#include <gtest/gtest.h>

#include "editor_harness.h"

namespace glyph {
namespace {

using testing::Harness;

// Calls the Display directly, without the editor's loop, and reads the outcome back as pixels,
// cell text, cursor position and terminal output. The fixture enters graphics mode before each
// test, and its display is a reference into the harness, which therefore has to be declared first.
// A cell is 8 pixels wide and 16 high, so row r starts at y = (r - 1) * 16. The second argument of
// PrintText says whether a line end follows the text. Calls that end the program arrive as a
// ProgramEnd exception, which the last two tests catch.
struct DisplayFixture : ::testing::Test {
    DisplayFixture() { display.EnterGraphicsMode(); }
    Harness h;
    Display& display = h.machine.display;
};

TEST_F(DisplayFixture, EightyBlanksOnRowThirtyScrollNothing) {
    // Paints everything in a colour that neither blanks nor a scroll would produce, so any pixel
    // that was touched shows.
    display.FillBox(0, 0, 639, 479, 6);
    display.Locate(30, 1);
    display.PrintText(std::string(80, ' '), false);
    // Steps of 7 across cells 8 pixels wide reach each column of a cell in turn, with far fewer
    // reads than the full width.
    for (int x = 0; x < 640; x += 7) {
        EXPECT_EQ(h.Pixel(x, 464), 0);
        EXPECT_EQ(h.Pixel(x, 479), 0);
        EXPECT_EQ(h.Pixel(x, 463), 6) << "rows 1-29 untouched";
        EXPECT_EQ(h.Pixel(x, 0), 6);
    }
    EXPECT_EQ(display.CursorRow(), 30);
    // The last blank leaves the cursor waiting past column 80. Moving on to a new line at once
    // would have scrolled the screen.
    EXPECT_EQ(display.CursorColumn(), 81);
}

TEST_F(DisplayFixture, NumbersAndTheirCells) {
    struct Case {
        int16_t value;
        std::string text;
    };
    for (const Case& c :
         {Case{16, " 16 "}, {7, " 7 "}, {-3, "-3 "}, {0, " 0 "}, {-32768, "-32768 "}}) {
        // Fills the row with marks first, so the number's exact width can be seen. 16 takes
        // columns 7 to 10 with its leading and trailing blanks, and column 11 must still hold a
        // mark; a minus sign takes the place of the leading blank.
        display.Locate(30, 7);
        display.PrintText(std::string(20, '#'), false);
        display.Locate(30, 7);
        display.PrintNumber(c.value);
        EXPECT_EQ(h.Text(30, 7, static_cast<int>(c.text.size()) + 1), c.text + "#") << c.value;
    }
}

TEST_F(DisplayFixture, LineEndsOnRowsTwentyEightAndTwentyNine) {
    display.Locate(2, 1);
    display.PrintText("second", false);
    display.Locate(28, 1);
    display.PrintText("row28", true);
    EXPECT_EQ(display.CursorRow(), 29);
    EXPECT_EQ(h.Text(2, 1, 6), "second") << "no scroll from row 28";
    // The line end on row 29 is the one that scrolls: "second" goes from row 2 to row 1, "row28"
    // to row 27, and the text just printed to row 28. The cursor stays on row 29, which is now
    // blank.
    display.PrintText("row29", true);
    EXPECT_EQ(display.CursorRow(), 29);
    EXPECT_EQ(display.CursorColumn(), 1);
    EXPECT_EQ(h.Text(1, 1, 6), "second") << "rows 2-29 moved up one row";
    EXPECT_EQ(h.Text(27, 1, 5), "row28");
    EXPECT_EQ(h.Text(28, 1, 5), "row29");
    EXPECT_EQ(h.Text(29, 1, 5), "     ");
}

TEST_F(DisplayFixture, ScrollMovesGraphicsAndKeepsRowThirty) {
    display.FillBox(0, 16, 7, 31, 9);      // row 2, column 1
    // Placed in column 2 because the "x" printed below overwrites column 1 of the same row. The
    // block can then change only through a scroll that wrongly includes row 30.
    display.FillBox(8, 464, 15, 479, 10);  // row 30, column 2
    display.Locate(30, 1);
    display.PrintText("x", true);  // a line end on row 30 scrolls as one on row 29
    // The block from y 16 to 31 is now at y 0 to 15, and its old place has taken the blank row
    // below it.
    EXPECT_EQ(h.Pixel(0, 0), 9);
    EXPECT_EQ(h.Pixel(0, 16), 0);
    EXPECT_EQ(h.Pixel(8, 464 + 15), 10);
    EXPECT_EQ(display.CursorRow(), 29);
}

TEST_F(DisplayFixture, FitCheckTable) {
    struct Case {
        int column;
        size_t length;
        int wantRow;
        int wantColumn;  // where the text's first character lands
    };
    // The room left is 81 - column: 6 from column 75 and 1 from column 80. A text longer than that
    // starts on the next row, unless the cursor is already in column 1, where a new row would give
    // it no more room.
    const Case cases[] = {
        {75, 10, 6, 1},  // too long for the 6 remaining columns
        {75, 6, 5, 75},  // exactly the remaining length fits
        {1, 85, 5, 1},   // longer than a row from column 1 is not broken first
        {80, 1, 5, 80},
    };
    for (const Case& c : cases) {
        // The rows of the table print in overlapping places, so a Q left from the one before could
        // pass for this one's.
        display.ClearScreen();
        display.Locate(5, c.column);
        display.PrintText(std::string(c.length, 'Q'), false);
        EXPECT_EQ(h.machine.screen.CellText(c.wantRow, c.wantColumn), 'Q')
            << "column " << c.column << " length " << c.length;
        // A blank to the left shows that the text starts at this column and not earlier. Column 1
        // has no such neighbour.
        if (c.wantColumn > 1) {
            EXPECT_EQ(h.machine.screen.CellText(c.wantRow, c.wantColumn - 1), ' ');
        }
    }
}

TEST_F(DisplayFixture, CursorWaitsAtColumnEightyOne) {
    display.Locate(3, 79);
    // "a" and "b" fill columns 79 and 80. The move to row 4 is put off until there is another
    // character to print, and an empty text is not one.
    display.PrintText("ab", false);
    EXPECT_EQ(display.CursorRow(), 3);
    EXPECT_EQ(display.CursorColumn(), 81);
    display.PrintText("", false);
    EXPECT_EQ(display.CursorRow(), 3) << "an empty text prints nothing";
    display.PrintText("c", false);
    EXPECT_EQ(h.machine.screen.CellText(4, 1), 'c');
}

TEST_F(DisplayFixture, PrintedCellsAreOpaque) {
    display.FillBox(0, 0, 639, 479, 14);
    display.SetTextColor(12);
    display.Locate(1, 1);
    display.PrintText(" ", false);
    // Even a blank writes its whole cell, so all 128 pixels turn from 14 to the background 0.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(h.Pixel(x, y), 0);
        }
    }
    display.PrintText("A", false);
    // TextColourAt takes the first pixel that is not 0, so it would give 14 here if the cell had
    // let the fill show through.
    EXPECT_EQ(h.TextColourAt(1, 2), 12);
}

TEST_F(DisplayFixture, TextColourSurvivesClearScreen) {
    display.SetTextColor(12);
    display.FillBox(0, 0, 100, 100, 3);
    display.ClearScreen();
    EXPECT_EQ(h.Pixel(50, 50), 0);
    EXPECT_EQ(display.CursorRow(), 1);
    // Printed without a Locate, so the text lands at row 1, column 1, where clearing put the
    // cursor. Neither the clearing nor the box's colour 3 may change the text colour.
    display.PrintText("Hi", false);
    EXPECT_EQ(h.TextColourAt(1, 1), 12);
}

TEST_F(DisplayFixture, ModeColours) {
    display.SetTextColor(4);
    // The display is in graphics mode already. Entering it again still sets the text colour back
    // to 15, and leaving sets it to 7.
    display.EnterGraphicsMode();
    EXPECT_EQ(display.TextColor(), 15);
    display.LeaveGraphicsMode(0, 0);
    EXPECT_EQ(display.TextColor(), 7);
    EXPECT_EQ(display.Mode(), DisplayMode::TextAfterGraphics);
    EXPECT_FALSE(h.backend.GraphicsOpen());
    display.PrintText("to the terminal", true);
    EXPECT_EQ(h.backend.TerminalOutput(), "to the terminal\n");
}

TEST_F(DisplayFixture, IllegalFunctionCallsAreFatal) {
    struct Case {
        const char* name;
        std::function<void(Display&)> call;
    };
    const Case cases[] = {
        {"row 0", [](Display& d) { d.Locate(0, 1); }},
        {"row 31", [](Display& d) { d.Locate(31, 1); }},
        {"column 81", [](Display& d) { d.Locate(1, 81); }},
        {"colour 16", [](Display& d) { d.SetTextColor(16); }},
        {"colour -1", [](Display& d) { d.FillBox(0, 0, 1, 1, -1); }},
    };
    for (const Case& c : cases) {
        // Each call ends its program, so each row gets a display of its own, put into graphics
        // mode by hand because the fixture does that only for its own harness.
        Harness fresh;
        fresh.machine.display.EnterGraphicsMode();
        try {
            c.call(fresh.machine.display);
            // Reached only when the call returns, which is a failure in itself; without this line
            // such a row would pass unnoticed.
            ADD_FAILURE() << c.name << " did not end the program";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.exitStatus, 5) << c.name;
            EXPECT_NE(fresh.backend.ErrorOutput().find(
                          "Illegal function call in module GLYPHMON at address "),
                      std::string::npos)
                << c.name;
        }
    }
}

TEST_F(DisplayFixture, FatalReportFormAndKeyWait) {
    h.backend.SetInteractive(true);
    // The key has to be queued before the error, because FatalError waits for it and does not
    // return.
    h.backend.Key("x");
    display.Locate(5, 1);
    try {
        display.FatalError(ErrorNumber::FileNotFound);
        ADD_FAILURE() << "FatalError returned";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitStatus, 53);
    }
    const std::string report = h.backend.ErrorOutput();
    EXPECT_TRUE(report.starts_with("File not found in module GLYPHMON at address ")) << report;
    // The report ends in a nine-character address and a line end, so the address starts ten
    // characters from the end. It is four digits, a colon and four digits.
    const std::string address = report.substr(report.size() - 10, 9);
    ASSERT_EQ(address.size(), 9u);
    EXPECT_EQ(address[4], ':');
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u}) {
        // isxdigit accepts both cases, so lower-case letters are ruled out separately. The casts
        // are needed because these functions are undefined for negative char values.
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(address[i])) &&
                    !std::islower(static_cast<unsigned char>(address[i])))
            << address;
    }
    // On the screen: a line break, then the report at the cursor, then the request.
    EXPECT_EQ(h.Text(6, 1, 14), "File not found");
    EXPECT_EQ(h.Text(8, 1, 31), "Hit any key to return to system");
    EXPECT_TRUE(h.backend.ScriptFinished()) << "the key was awaited";
}

}  // namespace
}  // namespace glyph
