// Each BASIC gets the words in its own notation and the smallest code that uses them:
// FreeBASIC the DJGPP calls it wraps, QB64 a drawing routine, GW-BASIC DATA lines.
#include "formats/dos_source/basic_exports.h"

#include <cctype>

#include "formats/pointer_words.h"

namespace glyph {

namespace {

// Writes the pointer as source text for three BASIC dialects, each writer returning the whole
// listing as one string. All three take the 32 words from MaskRows, screen mask first, and print
// them with HexWord, since each dialect reads hexadecimal digits in its own way. The FreeBASIC
// listing passes the words to the mouse driver, the QB64 listing turns them into two images and
// draws them itself, and the GW-BASIC listing holds data only, for a program to READ. The helpers
// here fit the identifier to a dialect's naming rules and break the words into lines.
std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// QuickBASIC-family names take letters, digits and periods, not underscores.
std::string BasicName(std::string identifier) {
    // An identifier such as my_arrow becomes my.arrow, and the QB64 listing uses this form for its
    // SUB names and arrays alike.
    for (char& c : identifier) {
        c = c == '_' ? '.' : c;
    }
    return identifier;
}

// The words as BASIC &H constants, count to a line, each line begun with lead.
std::string WordLines(const PointerImage& image, const std::string& lead, int count,
                      const std::string& separator, const std::string& lineEnd) {
    // The number of words must be a multiple of count, or the last line would go without its
    // lineEnd. With 32 words and a count of 8, lead opens words 0, 8, 16 and 24, and words 7, 15,
    // 23 and 31 close their lines.
    const PointerWords& words = image.MaskRows();
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        text += i % static_cast<size_t>(count) == 0 ? lead : separator;
        text += HexWord("&H", words[i]);
        if (i % static_cast<size_t>(count) == static_cast<size_t>(count - 1)) {
            // A comma follows the last word of a line because the list goes on in the next one;
            // only the very last word has none.
            text += i + 1 == words.size() ? "" : ",";
            text += lineEnd;
        }
    }
    return text;
}

}  // namespace

std::string WriteFreeBasic(const PointerImage& image, const std::string& identifier,
                           const std::string& sourceName) {
    const std::string upper = Upper(identifier);
    std::string text;
    text += "' " + identifier + ": a 16 x 16 mouse pointer made by glyphconv from " + sourceName +
            ",\n";
    text += "' for FreeBASIC's DOS target. The 16 screen-mask words (ANDed with the screen)\n";
    text += "' come first, then the 16 cursor-mask words (XORed over it), bit 15 the\n";
    text += "' leftmost pixel. The mouse driver reads them below 1 MB, out of reach of a\n";
    text += "' protected-mode program's own memory, so " + identifier + "_set_pointer()\n";
    text += "' copies them into the transfer buffer and calls function 9 in real mode; it\n";
    text += "' returns 0, or -1 when the call failed. FreeBASIC's graphics library\n";
    text += "' (SCREEN, SCREENRES) draws a pointer of its own and not the driver's: hide\n";
    text += "' it with SETMOUSE , , 0 and draw through the BIOS mode to see this one.\n";
    text += "#include once \"dos/dpmi.bi\"\n";
    text += "#include once \"dos/go32.bi\"\n";
    text += "#include once \"dos/sys/movedata.bi\"\n\n";
    text += "Const " + upper + "_HOT_X = " + std::to_string(image.hotSpot.x) + "\n";
    text += "Const " + upper + "_HOT_Y = " + std::to_string(image.hotSpot.y) + "\n\n";
    text += "Dim Shared " + identifier + "_shape(0 To 31) As UShort = { _\n";
    // The underscore continues a BASIC line. The last row of words needs it as well, since the
    // closing brace stands on a line of its own.
    text += WordLines(image, "    ", 8, ", ", " _\n");
    text += "}\n\n";
    // A header's function is Private, as a C header's is static: each module that
    // includes it gets its own, and two of them link without a duplicate symbol.
    text += "Private Function " + identifier + "_set_pointer() As Long\n";
    text += "    Dim r As __dpmi_regs\n";
    // 64 bytes are the 32 words of 2 bytes each. The copy must come before the interrupt, which
    // makes the driver read the transfer buffer.
    text += "    dosmemput(@" + identifier + "_shape(0), 64, __tb)\n";
    text += "    r.x.ax = 9\n";
    text += "    r.x.bx = " + upper + "_HOT_X\n";
    text += "    r.x.cx = " + upper + "_HOT_Y\n";
    // Splits the linear address of the transfer buffer into a real-mode segment and offset:
    // &H12345 gives segment &H1234 and offset 5, and &H1234 * 16 + 5 is &H12345 again.
    text += "    r.x.es = __tb Shr 4\n";
    text += "    r.x.dx = __tb And &H0F\n";
    // __dpmi_int returns 0 when the call was made, so any other value becomes -1.
    text += "    Return IIf(__dpmi_int(&H33, @r) = 0, 0, -1)\n";
    text += "End Function\n";
    return text;
}

// The listing holds the words as one string of 128 hexadecimal digits and builds its images from
// it at run time with PSET and GET. Its three SUBs share the arrays of the DIM SHARED line: init
// fills the two images, show saves the screen under the pointer and draws, and hide puts the saved
// part back.
std::string WriteQb64(const PointerImage& image, const std::string& identifier,
                      const std::string& sourceName) {
    const std::string name = BasicName(identifier);
    const PointerWords& words = image.MaskRows();
    std::string hex;
    for (const uint16_t word : words) {
        hex += HexWord("", word);
    }
    std::string text;
    text += "' " + name + ": a 16 x 16 mouse pointer made by glyphconv from " + sourceName +
            ", for QB64.\n";
    text += "' QB64 has no mouse driver function 9, so the program draws the pointer itself in\n";
    text += "' SCREEN 12: the AND image keeps the screen where the screen mask is 1 and blacks\n";
    text += "' it out where it is 0, then the XOR image inverts it where the cursor mask is 1,\n";
    text += "' which is what the driver does. Call " + name + ".init once right after SCREEN 12\n";
    text += "' (it draws in the top-left corner to make its images), " + name + ".show with the\n";
    text +=
        "' mouse's position whenever it moves, and " + name + ".hide before drawing under it:\n";
    text += "'\n";
    text += "'     SCREEN 12: _MOUSEHIDE: " + name + ".init\n";
    text += "'     DO\n";
    text += "'         DO WHILE _MOUSEINPUT: LOOP\n";
    text += "'         " + name + ".show _MOUSEX, _MOUSEY\n";
    text += "'         _LIMIT 60\n";
    text += "'     LOOP UNTIL INKEY$ = CHR$(27)\n";
    text += "'\n";
    text += "' The 16 x 16 box stays on the screen, so at the right and bottom edges the hot\n";
    text += "' spot lags the mouse. Put these lines at the end of the program, after END, and\n";
    text += "' the DIM SHARED line at its start.\n";
    text += "'\n";
    // GET in SCREEN 12 needs 4 bytes of header and 16 rows of 4 planes with 2 bytes each, 132
    // bytes in all, which are the 66 integers of an array that runs from 0 to 65.
    text += "' DIM SHARED " + name + ".andpic(65) AS INTEGER, " + name +
            ".xorpic(65) AS INTEGER, " + name + ".under(65) AS INTEGER, " + name +
            ".at(2) AS INTEGER\n\n";
    text += "SUB " + name + ".init\n";
    // The first 64 digits are the 16 screen-mask words and the rest the 16 cursor-mask words, so
    // each line of the listing holds one mask.
    text += "    w$ = \"" + hex.substr(0, 64) + "\" + _\n";
    text += "         \"" + hex.substr(64) + "\"\n";
    text += "    FOR plane = 0 TO 1\n";
    text += "        FOR y = 0 TO 15\n";
    // VAL gives &H9FFF as -24577, whose bit 15 is still set when AND widens it.
    text += "            row& = VAL(\"&H\" + MID$(w$, (plane * 16 + y) * 4 + 1, 4))\n";
    text += "            FOR x = 0 TO 15\n";
    // Colour 15 has all four plane bits set and colour 0 none. ANDed, 15 keeps a pixel and 0
    // blacks it; XORed, 15 inverts a pixel and 0 leaves it alone. The power of two picks bit 15
    // for x = 0 and bit 0 for x = 15.
    text += "                IF row& AND 2 ^ (15 - x) THEN PSET (x, y), 15 ELSE PSET (x, y), 0\n";
    text += "            NEXT x\n";
    text += "        NEXT y\n";
    text += "        IF plane = 0 THEN GET (0, 0)-(15, 15), " + name +
            ".andpic() ELSE GET (0, 0)-(15, 15), " + name + ".xorpic()\n";
    text += "    NEXT plane\n";
    text += "    LINE (0, 0)-(15, 15), 0, BF\n";
    // Element 2 tells whether the pointer is on the screen. It starts at 0 so that the first show,
    // which begins with a hide, has nothing to put back.
    text += "    " + name + ".at(2) = 0\n";
    text += "END SUB\n\n";
    text += "SUB " + name + ".show (x AS INTEGER, y AS INTEGER)\n";
    // The old pointer must go before the GET below, or a move of a few pixels would save part of
    // the pointer as background and leave it behind later.
    text += "    " + name + ".hide\n";
    text += "    px = x - " + std::to_string(image.hotSpot.x) + ": py = y - " +
            std::to_string(image.hotSpot.y) + "\n";
    // A PUT past the edge of the screen is an error in BASIC, so the box is held inside 640 x 480:
    // 640 - 16 is 624 and 480 - 16 is 464.
    text += "    IF px < 0 THEN px = 0 ELSE IF px > 624 THEN px = 624\n";
    text += "    IF py < 0 THEN py = 0 ELSE IF py > 464 THEN py = 464\n";
    text += "    GET (px, py)-(px + 15, py + 15), " + name + ".under()\n";
    text += "    PUT (px, py), " + name + ".andpic(), AND\n";
    text += "    PUT (px, py), " + name + ".xorpic(), XOR\n";
    text += "    " + name + ".at(0) = px: " + name + ".at(1) = py: " + name + ".at(2) = -1\n";
    text += "END SUB\n\n";
    text += "SUB " + name + ".hide\n";
    text += "    IF " + name + ".at(2) THEN PUT (" + name + ".at(0), " + name + ".at(1)), " + name +
            ".under(), PSET\n";
    // With the flag cleared a second hide does nothing, so it cannot paint an outdated background
    // over what the program has drawn since.
    text += "    " + name + ".at(2) = 0\n";
    text += "END SUB\n";
    return text;
}

std::string WriteGwBasic(const PointerImage& image, const std::string& identifier,
                         const std::string& sourceName) {
    const PointerWords& words = image.MaskRows();
    int number = 10000;
    std::string text;
    // Adds one numbered line and moves the number on by 10, so the two REM lines are 10000 and
    // 10010, the hot spot is 10020 and the words are 10030 to 10060.
    auto line = [&](const std::string& body) {
        text += std::to_string(number) + " " + body + "\r\n";
        number += 10;
    };
    line("REM " + identifier + ": a 16 x 16 mouse pointer made by glyphconv from " + sourceName);
    line("REM READ the hot spot x and y, then 16 screen-mask and 16 cursor-mask words");
    line("DATA " + std::to_string(image.hotSpot.x) + "," + std::to_string(image.hotSpot.y));
    for (size_t i = 0; i < words.size(); i += 8) {
        std::string data = "DATA ";
        // The inner loop takes eight words without a test of its own, which holds because 32 is a
        // multiple of 8.
        for (size_t j = i; j < i + 8; ++j) {
            data += (j == i ? "" : ",") + HexWord("&H", words[j]);
        }
        line(data);
    }
    return text;
}

}  // namespace glyph
