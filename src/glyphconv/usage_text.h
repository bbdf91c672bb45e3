// What glyphconv --help prints: every form of the command line, format and option.
#pragma once

#include <string_view>

namespace glyph {

// Holds the complete help text as one constant: the adjacent literals join into a single string,
// so each line needs its own \n or it runs into the next. Nothing is derived from the tables that
// do the work, so a change there has to be repeated here by hand. The five set formats on the
// second usage line, for instance, are the ones WritePointerSet has a case for, and --fit, --crop,
// --size, --hotspot, --strict, --from, --order and --mask are also spelled out in the advice
// appended to readers' messages. Being inline, it is one object however many sources include it.
inline constexpr std::string_view kUsage =
    "Usage: glyphconv [OPTIONS] INPUT OUTPUT\n"
    "       glyphconv [OPTIONS] INPUT... OUTPUT (a set: h, asm, freebasic, pascal, qb64)\n"
    "       glyphconv [OPTIONS] INPUT --proof PROOF.png\n"
    "       glyphconv [OPTIONS] --theme DIR INPUT=ROLE... (an Xcursor theme)\n"
    "       glyphconv [OPTIONS] --delay MS FRAME... OUTPUT (animated: ani, xcur, h, asm)\n"
    "       glyphconv [OPTIONS] --show INPUT\n"
    "\n"
    "Converts a 16 x 16 mouse pointer between Glyphmonger's files and the formats used\n"
    "elsewhere. The input's format is told from its content, the output's from its\n"
    "extension; '-' is standard input or output.\n"
    "\n"
    "Formats: bin, hex, bas (Glyphmonger's own), cur (Windows cursor, 16 and 32 pixels;\n"
    "         reads .ico too), ani (Windows animated cursor; read as its first frame),\n"
    "         h (C header), xbm (X bitmap pair NAME.xbm and NAME_mask.xbm), xcur\n"
    "         (Xcursor, 16 and 32 pixels), png, and asm (nasm dw lines, .asm or\n"
    "         .inc). Program source, written only: freebasic (.bi),\n"
    "         pascal (.pas), qb64, gwbasic, sdl, allegro4; and com, a DOS program\n"
    "         that shows the pointer. Both ways: curs (a classic Mac CURS\n"
    "         resource), mform (an Atari GEM mouse form), amiga (SetPointer sprite\n"
    "         words, C source). All the others are readable, and so is words: 32\n"
    "         words pasted from a C, Pascal, BASIC DATA or assembly dw listing.\n"
    "\n"
    "Options:\n"
    "  --from FORMAT        the input's format (otherwise it is told from the content)\n"
    "  --to FORMAT          the output's format (otherwise from OUTPUT's extension)\n"
    "  --hotspot X,Y        the hot spot, 0-15 each (default: the input's, else 1,1)\n"
    "  --mask FILE          an X bitmap's mask (default: NAME_mask, NAMEmsk or NAMEMask)\n"
    "  --size N             the image of size N in a file that holds several\n"
    "  --crop X,Y           take the 16 x 16 window at X,Y of a larger picture\n"
    "  --crop auto          take the window that holds every visible pixel and the hot spot\n"
    "  --order ORDER        a listing of 32 words (--from words): screen-first, as the\n"
    "                       driver takes them, or cursor-first (otherwise told from the\n"
    "                       words: the screen mask has more bits set)\n"
    "  --bits msb|lsb       a listing's leftmost pixel: bit 15 (msb, default) or bit 0\n"
    "  --fit                scale a larger picture down to 16 x 16 by area, the hot spot\n"
    "                       with it (every pixel that is not exactly a pen counted)\n"
    "  --strict             refuse a picture whose pixels are not exactly the four pens\n"
    "                       (otherwise each is given the nearest pen, and counted)\n"
    "  --invert POLICY      what INVERTED pixels become in xbm, xcur, png, mform, amiga\n"
    "                       and allegro4: black (default), shadow, checker, fail, or\n"
    "                       keep (png: magenta, which glyphconv reads back as INVERTED)\n"
    "  --scale N            pixel size of a png, 1-64 (default 1)\n"
    "  --proof FILE.png     draw the pointer over black, white, grey, a checkerboard\n"
    "                       and the 16 palette colours, as the mouse driver shows it\n"
    "  --show               draw the pointer in the terminal\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 success, 1 bad input or a failed write, 2 a usage error.\n";

}  // namespace glyph
