// The header declares the words as unsigned short, 16 bits on DOS compilers and on
// today's alike, so one file serves both. Its macros carry the identifier exactly as
// it is, so that headers made from ARROW.h and arrow.h can be included side by side.
// The reader beside it, c_header_reader.cpp, reads the defines and the
// first list only: the function after the list is never part of what it reads.
#include "formats/c_source/c_header_writer.h"

#include <array>
#include <cstdio>

namespace glyph {

namespace {

// NAME_set_pointer() for each kind of DOS program, chosen by the compilers' own
// predefined macros. The driver reads the words at ES:DX, a real-mode address: a
// real-mode program hands it the array itself, while in a protected-mode program the
// array lies above 1 MB, where the driver cannot reach, and is first copied to
// conventional memory. @ stands for the identifier.
constexpr std::string_view kSetPointer = R"(
/* @_set_pointer() hands the shape and its hot spot to the mouse driver's function 9.
 * It returns 0, or -1 when a protected-mode program could not reach the driver.
 * Real mode (Turbo C, Borland C++, Microsoft C, QuickC, Open Watcom 16-bit): ES:DX is
 * the array itself. DJGPP: the words are copied into the transfer buffer below 1 MB
 * (dosmemput, __tb) and the interrupt is made in real mode by __dpmi_int. Open Watcom
 * 32-bit (DOS/4GW, DOS/32A, any DPMI host): DPMI function 0100h lends 64 bytes of DOS
 * memory for the copy and 0300h makes the interrupt in real mode. Other compilers get
 * the words and the hot spot only. */
#if defined(__DJGPP__)
#include <dpmi.h>
#include <go32.h>
#include <string.h>
#include <sys/movedata.h>
static int GLYPHMONGER_UNUSED @_set_pointer(void)
{
    __dpmi_regs r;
    dosmemput(@_shape, sizeof @_shape, __tb);
    memset(&r, 0, sizeof r);
    r.x.ax = 9;
    r.x.bx = @_HOT_X;
    r.x.cx = @_HOT_Y;
    r.x.es = (unsigned short)(__tb >> 4);
    r.x.dx = (unsigned short)(__tb & 0x0F);
    return __dpmi_int(0x33, &r) == 0 ? 0 : -1;
}
#elif defined(__WATCOMC__) && defined(__386__)
#include <i86.h>
#include <string.h>
static int GLYPHMONGER_UNUSED @_set_pointer(void)
{
    /* The DPMI real-mode call structure; SS:SP 0 asks the host for a stack. */
    static struct {
        unsigned int edi, esi, ebp, reserved, ebx, edx, ecx, eax;
        unsigned short flags, es, ds, fs, gs, ip, cs, sp, ss;
    } rm;
    union REGS r;
    struct SREGS s;
    unsigned short segment, selector;
    int failed;

    memset(&r, 0, sizeof r);
    r.w.ax = 0x0100;                              /* allocate DOS memory */
    r.w.bx = (sizeof @_shape + 15) / 16;          /* in paragraphs */
    int386(0x31, &r, &r);
    if (r.x.cflag) return -1;
    segment = r.w.ax;
    selector = r.w.dx;
    _fmemcpy(MK_FP(selector, 0), @_shape, sizeof @_shape);

    memset(&rm, 0, sizeof rm);
    rm.eax = 9;
    rm.ebx = @_HOT_X;
    rm.ecx = @_HOT_Y;
    rm.es = segment;
    rm.edx = 0;
    memset(&r, 0, sizeof r);
    segread(&s);
    r.w.ax = 0x0300;                              /* simulate a real-mode interrupt */
    r.h.bl = 0x33;
    r.w.cx = 0;                                   /* no words for its stack */
    s.es = FP_SEG(&rm);
    r.x.edi = FP_OFF(&rm);
    int386x(0x31, &r, &r, &s);
    failed = r.x.cflag != 0;

    memset(&r, 0, sizeof r);
    r.w.ax = 0x0101;                              /* free the DOS memory */
    r.w.dx = selector;
    int386(0x31, &r, &r);
    return failed ? -1 : 0;
}
#elif defined(__TURBOC__) || defined(M_I86) || defined(_M_I86) || defined(__I86__)
#include <dos.h>
static int GLYPHMONGER_UNUSED @_set_pointer(void)
{
    union REGS r;
    struct SREGS s;
    void far *words = @_shape;                    /* FP_SEG and FP_OFF take a variable */

    segread(&s);                                  /* int86x loads DS as well as ES */
    r.x.ax = 9;
    r.x.bx = @_HOT_X;
    r.x.cx = @_HOT_Y;
    r.x.dx = FP_OFF(words);
    s.es = FP_SEG(words);
    int86x(0x33, &r, &r, &s);
    return 0;
}
#endif
)";

// A program may use any part of a header (only its hot spot, say), so every table and
// function is marked as one that may go unused, where the compiler has the attribute,
// and gcc's -Wall -Werror passes whatever the program takes.
constexpr std::string_view kMayGoUnused = R"(#ifndef GLYPHMONGER_UNUSED
#if defined(__GNUC__)
#define GLYPHMONGER_UNUSED __attribute__((unused))
#else
#define GLYPHMONGER_UNUSED
#endif
#endif
)";

std::string WithIdentifier(std::string_view text, const std::string& identifier) {
    std::string out;
    for (const char c : text) {
        if (c == '@') {
            out += identifier;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::string WriteCHeaderBody(const PointerImage& image, const std::string& identifier) {
    std::string text;
    text += "/* " + identifier + ": a 16 x 16 graphics pointer made with Glyphmonger.\n";
    text += " * The 16 screen-mask words (ANDed with the screen), then the 16 cursor-mask\n";
    text += " * words (XORed over it), bit 15 the leftmost pixel, for the mouse driver's\n";
    text += " * function 9: AX = 9, BX = hot spot x, CX = hot spot y, and ES:DX the real-mode\n";
    text += " * address of a copy of the words below 1 MB (in a real-mode program, the array\n";
    text += " * itself). " + identifier + "_set_pointer() below makes the call. */\n";
    text += "#define " + identifier + "_HOT_X " + std::to_string(image.hotSpot.x) + "\n";
    text += "#define " + identifier + "_HOT_Y " + std::to_string(image.hotSpot.y) + "\n\n";
    text += kMayGoUnused;
    text += "static unsigned short GLYPHMONGER_UNUSED " + identifier + "_shape[32] = {";
    for (int i = 1; i <= 32; ++i) {
        const uint16_t word = image.MaskRow(i);
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "0x%04X", word);
        text += (i - 1) % 8 == 0 ? "\n    " : " ";
        text += hex.data();
        text += i == 32 ? "\n};\n" : ",";
    }
    text += WithIdentifier(kSetPointer, identifier);
    return text;
}

std::string WriteCHeaderSet(const std::vector<NamedPointer>& pointers, const std::string& guard) {
    std::string text = "#ifndef " + guard + "_POINTER_H\n#define " + guard + "_POINTER_H\n";
    for (const NamedPointer& pointer : pointers) {
        text += "\n" + WriteCHeaderBody(pointer.image, pointer.identifier);
    }
    text += "\n#endif\n";
    return text;
}

std::string WriteCHeaderFrames(const std::vector<PointerImage>& frames,
                               const std::string& identifier, int delay_ticks) {
    const std::string& id = identifier;
    std::string text = "#ifndef " + id + "_POINTER_H\n#define " + id + "_POINTER_H\n\n";
    text += "/* " + id + ": an animated 16 x 16 graphics pointer made with Glyphmonger, " +
            std::to_string(frames.size()) + " frames.\n";
    text += " * Each frame is 16 screen-mask words, then 16 cursor-mask words, bit 15 the\n";
    text += " * leftmost pixel, with its hot spot; " + id + "_set_frame(n) hands frame n to the\n";
    text += " * mouse driver's function 9, as NAME_set_pointer() does in a single pointer's\n";
    text += " * header. Step the frames on the BIOS timer tick (18.2 a second, the count at\n";
    text += " * 0040:006C), one every " + id + "_DELAY_TICKS ticks:\n";
    text += " *\n";
    text += " *     unsigned long far *ticks = (unsigned long far *) 0x0040006CL;\n";
    text += " *     unsigned long next = *ticks;\n";
    text += " *     int frame = 0;\n";
    text += " *     while (!kbhit()) {\n";
    text += " *         if (*ticks - next < 0x80000000UL) {\n";
    text += " *             " + id + "_set_frame(frame);\n";
    text += " *             frame = (frame + 1) % " + id + "_FRAME_COUNT;\n";
    text += " *             next += " + id + "_DELAY_TICKS;\n";
    text += " *         }\n";
    text += " *     }\n";
    text += " *\n";
    text += " * (in real mode; under DJGPP read the count with _farpeekl(_dos_ds, 0x46C)). */\n";
    text += "#define " + id + "_FRAME_COUNT " + std::to_string(frames.size()) + "\n";
    text += "#define " + id + "_DELAY_TICKS " + std::to_string(delay_ticks) + "\n\n";
    std::string hotX;
    std::string hotY;
    for (const PointerImage& frame : frames) {
        hotX += (hotX.empty() ? "" : ", ") + std::to_string(frame.hotSpot.x);
        hotY += (hotY.empty() ? "" : ", ") + std::to_string(frame.hotSpot.y);
    }
    const std::string table = "static unsigned short GLYPHMONGER_UNUSED " + id;
    text += kMayGoUnused;
    text += table + "_hot_x[" + std::to_string(frames.size()) + "] = {" + hotX + "};\n";
    text += table + "_hot_y[" + std::to_string(frames.size()) + "] = {" + hotY + "};\n";
    text += table + "_frames[" + std::to_string(frames.size()) + "][32] = {";
    for (size_t f = 0; f < frames.size(); ++f) {
        text += "\n    {";
        for (int i = 1; i <= 32; ++i) {
            const uint16_t word = frames[f].MaskRow(i);
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "0x%04X", word);
            text += (i - 1) % 8 == 0 ? "\n        " : " ";
            text += hex.data();
            text += i == 32 ? "}" : ",";
        }
        text += f + 1 == frames.size() ? "\n};\n" : ",";
    }
    // The single pointer's function, made to take the frame's words and hot spot.
    std::string function(kSetPointer);
    auto replaceAll = [&function](std::string_view from, std::string_view to) {
        for (size_t at = function.find(from); at != std::string::npos;
             at = function.find(from, at + to.size())) {
            function.replace(at, from.size(), to);
        }
    };
    replaceAll("@_set_pointer() hands the shape and its hot spot",
               "@_set_frame(frame) hands one frame and its hot spot");
    replaceAll("@_set_pointer(void)", "@_set_frame(int frame)");
    replaceAll("@_shape", "@_frames[frame]");
    replaceAll("@_HOT_X", "@_hot_x[frame]");
    replaceAll("@_HOT_Y", "@_hot_y[frame]");
    text += WithIdentifier(function, identifier);
    text += "\n#endif\n";
    return text;
}

std::string WriteCHeader(const PointerImage& image, const std::string& identifier) {
    return WriteCHeaderSet({{identifier, image, {}}}, identifier);
}

}  // namespace glyph
