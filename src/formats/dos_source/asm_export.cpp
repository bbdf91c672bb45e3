// The fragment is meant for %include: it reserves nothing and switches no section,
// so it lands wherever the including program puts it, and each word carries its row
// as a comment so that a reader can see the picture in the listing.
#include "formats/dos_source/asm_export.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "formats/editor/row_encoding.h"

namespace glyph {

// Builds nasm source as one string in memory: a still pointer, or an animated one with a sample
// loop in its comments. Both writers fetch the 32 words through MaskRow and print each as a dw
// line, with the row drawn by MaskRowText beside it. Constants take the identifier in upper case
// and labels take it as given, so the caller must pass a name that nasm accepts. The sample loop
// relies on the layout of the two tables that follow it, so a change to either table must be made
// in the loop's arithmetic too.
std::string WriteNasmSource(const PointerImage& image, const std::string& identifier,
                            const std::string& sourceName) {
    std::string upper = identifier;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string text;
    text += "; " + identifier + ": a 16 x 16 graphics pointer made by glyphconv from " +
            sourceName + ".\n";
    text += "; The 16 screen-mask words (ANDed with the screen), then the 16 cursor-mask\n";
    text += "; words (XORed over it), bit 15 the leftmost pixel. Hand them to the mouse\n";
    text += "; driver's function 9: AX = 9, BX = hot spot x, CX = hot spot y, ES:DX = words.\n";
    text += upper + "_HOT_X equ " + std::to_string(image.hotSpot.x) + "\n";
    text += upper + "_HOT_Y equ " + std::to_string(image.hotSpot.y) + "\n";
    text += identifier + "_shape:\n";
    // Rows count from 1 as MaskRow does: 1 to 16 are the screen mask and 17 to 32 the cursor mask,
    // the order function 9 reads them in.
    for (int i = 1; i <= 32; ++i) {
        if (i == 1 || i == 17) {
            text += i == 1 ? "    ; screen mask\n" : "    ; cursor mask\n";
        }
        const uint16_t word = image.MaskRow(i);
        // Two characters of prefix, four digits and the closing zero take 7 of the 8 bytes.
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "0x%04X", word);
        text += "    dw " + std::string(hex.data()) + " ; " + MaskRowText(word) + "\n";
    }
    return text;
}

// The frame count and the delay are written as constants that the sample loop names, so a user can
// edit the delay in one place. Hot spots and words go into separate tables, both in frame order,
// so that one frame number finds its entry in each.
std::string WriteNasmFrames(const std::vector<PointerImage>& frames, const std::string& identifier,
                            int delay_ticks) {
    std::string upper = identifier;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string& id = identifier;
    std::string text;
    text += "; " + id + ": an animated 16 x 16 graphics pointer made by glyphconv, " +
            std::to_string(frames.size()) + " frames of 32 words\n";
    text += "; (16 screen-mask, then 16 cursor-mask words, bit 15 the leftmost pixel), each\n";
    text += "; with its hot spot. A loop that shows frame after frame, one every " + upper +
            "_DELAY_TICKS\n";
    text += "; ticks of the BIOS timer (the count at 0040:006Ch), until a key is pressed:\n";
    text += ";\n";
    text += ";         xor     si, si                  ; the frame\n";
    text += "; .step:  mov     di, si\n";
    text += ";         shl     di, 1\n";
    // Frame 3 has its hot spot at byte 12 of the table and its words at byte 192 of the other.
    text += ";         shl     di, 1                   ; 4 bytes of hot spot a frame\n";
    text += ";         mov     dx, si\n";
    text += ";         mov     cl, 6\n";
    text += ";         shl     dx, cl                  ; 64 bytes of words a frame\n";
    text += ";         add     dx, " + id + "_frames         ; ES:DX, ES our own segment\n";
    text += ";         mov     bx, [" + id + "_hot + di]\n";
    text += ";         mov     cx, [" + id + "_hot + di + 2]\n";
    text += ";         mov     ax, 9\n";
    text += ";         int     33h\n";
    text += ";         inc     si\n";
    text += ";         cmp     si, " + upper + "_FRAME_COUNT\n";
    text += ";         jb      .wait\n";
    text += ";         xor     si, si\n";
    // ES must point at segment 0 to read the timer, but function 9 needs it on the program's own
    // segment, so it is saved here and restored on both ways out of the wait.
    text += "; .wait:  push    es\n";
    text += ";         xor     ax, ax\n";
    text += ";         mov     es, ax\n";
    text += ";         mov     bx, [es:46Ch]\n";
    text += ";         add     bx, " + upper + "_DELAY_TICKS   ; the tick of the next frame\n";
    text += "; .tick:  mov     ah, 1                   ; a key waiting ends the loop\n";
    text += ";         int     16h\n";
    text += ";         jnz     .done\n";
    text += ";         mov     ax, [es:46Ch]\n";
    // The sign of the difference is tested instead of comparing the two counts. With a delay of 2
    // from tick FFFFh the target is 0001h: at FFFFh the difference is FFFEh, negative, so the loop
    // waits, and at 0001h it is 0 and the wait ends.
    text += ";         sub     ax, bx\n";
    text += ";         js      .tick                   ; not yet, even across a wrap\n";
    text += ";         pop     es\n";
    text += ";         jmp     .step\n";
    text += "; .done:  pop     es\n";
    text += upper + "_FRAME_COUNT equ " + std::to_string(frames.size()) + "\n";
    text += upper + "_DELAY_TICKS equ " + std::to_string(delay_ticks) + "\n";
    text += id + "_hot:\n";
    for (const PointerImage& frame : frames) {
        text += "    dw " + std::to_string(frame.hotSpot.x) + ", " +
                std::to_string(frame.hotSpot.y) + "\n";
    }
    text += id + "_frames:\n";
    for (size_t f = 0; f < frames.size(); ++f) {
        text += "    ; frame " + std::to_string(f + 1) + "\n";
        for (int i = 1; i <= 32; ++i) {
            const uint16_t word = frames[f].MaskRow(i);
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "0x%04X", word);
            text += "    dw " + std::string(hex.data()) + " ; " + MaskRowText(word) + "\n";
        }
    }
    return text;
}

}  // namespace glyph
