// The two branches are chosen by the compilers' own symbols: Free Pascal defines GO32V2
// for its 32-bit DOS target, and both it (for the 16-bit msdos target) and Turbo
// Pascal define MSDOS. Any other target gets the words and the hot spot only.
#include "formats/dos_source/pascal_export.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "formats/pointer_words.h"

namespace glyph {

// Writes Pascal units whose source compiles for several DOS targets, and tells which words cannot
// name such a unit. WritePascalUnitSet lays out the whole unit: Constants fills the interface with
// the words and hot spots, then Protected and RealMode each write a body for the same function, in
// branches of which the compiler takes at most one. WritePascalUnit is the same for a single
// pointer. The reserved-word test stands apart: the writers do not call it, so a caller must check
// a name before passing it on.
bool IsPascalReservedWord(const std::string& word) {
    // Turbo Pascal 7's reserved words, then those Free Pascal adds in its default,
    // objfpc and delphi modes; a unit may be built in any of them.
    static constexpr std::string_view kReserved[] = {"and",
                                                     "array",
                                                     "asm",
                                                     "begin",
                                                     "case",
                                                     "const",
                                                     "constructor",
                                                     "destructor",
                                                     "div",
                                                     "do",
                                                     "downto",
                                                     "else",
                                                     "end",
                                                     "exports",
                                                     "file",
                                                     "for",
                                                     "function",
                                                     "goto",
                                                     "if",
                                                     "implementation",
                                                     "in",
                                                     "inherited",
                                                     "inline",
                                                     "interface",
                                                     "label",
                                                     "library",
                                                     "mod",
                                                     "nil",
                                                     "not",
                                                     "object",
                                                     "of",
                                                     "or",
                                                     "packed",
                                                     "procedure",
                                                     "program",
                                                     "record",
                                                     "repeat",
                                                     "set",
                                                     "shl",
                                                     "shr",
                                                     "string",
                                                     "then",
                                                     "to",
                                                     "type",
                                                     "unit",
                                                     "until",
                                                     "uses",
                                                     "var",
                                                     "while",
                                                     "with",
                                                     "xor",
                                                     "as",
                                                     "class",
                                                     "dispinterface",
                                                     "except",
                                                     "finalization",
                                                     "finally",
                                                     "initialization",
                                                     "is",
                                                     "on",
                                                     "operator",
                                                     "out",
                                                     "property",
                                                     "raise",
                                                     "resourcestring",
                                                     "threadvar",
                                                     "try",
                                                     "self"};
    // The table is in lower case, so the word is brought to lower case first: Unit and UNIT both
    // match unit. Only whole words match, so units is free to use.
    std::string lower = word;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return std::find(std::begin(kReserved), std::end(kReserved), lower) != std::end(kReserved);
}

namespace {

// Writes declarations only, without the keyword const, so that the caller can put it once before
// the constants of several pointers.
std::string Constants(const NamedPointer& pointer) {
    const PointerWords& words = pointer.image.MaskRows();
    const std::string& id = pointer.identifier;
    std::string text;
    text += "  { " + id + ", made from " + pointer.sourceName + " }\n";
    text += "  " + id + "_hot_x = " + std::to_string(pointer.image.hotSpot.x) + ";\n";
    text += "  " + id + "_hot_y = " + std::to_string(pointer.image.hotSpot.y) + ";\n";
    // A typed constant, unlike the plain ones above, has storage and an address, which SizeOf, Seg
    // and Ofs in the function bodies need.
    text += "  " + id + "_shape: array[0..31] of Word = (";
    for (size_t i = 0; i < words.size(); ++i) {
        // Words 0, 8, 16 and 24 open a new line and the others follow a blank, which gives four
        // lines of eight.
        text += i % 8 == 0 ? "\n    " : " ";
        text += HexWord("$", words[i]);
        // The last word closes the list and the declaration; a comma there would not compile.
        text += i + 1 == words.size() ? ");\n" : ",";
    }
    return text;
}

// The body for go32v2. The driver reads at a real-mode address, which a 32-bit program's own data
// does not have, so the words travel through the transfer buffer.
std::string Protected(const std::string& id) {
    std::string text;
    text += "\nfunction " + id + "_set_pointer: Integer;\n";
    text += "var\n  r: trealregs;\n";
    text += "begin\n";
    // SizeOf gives 64 bytes, 32 words of 2, and stays right if the declaration of the array
    // changes.
    text += "  dosmemput(tb_segment, tb_offset, " + id + "_shape, SizeOf(" + id + "_shape));\n";
    // A local record starts with whatever was on the stack, so it is cleared before the registers
    // are set; after them it would wipe them out.
    text += "  FillChar(r, SizeOf(r), 0);\n";
    text += "  r.ax := 9;\n";
    text += "  r.bx := " + id + "_hot_x;\n";
    text += "  r.cx := " + id + "_hot_y;\n";
    // The segment and offset name the same buffer that dosmemput filled, so the two calls must
    // keep using the same pair.
    text += "  r.es := tb_segment;\n";
    text += "  r.dx := tb_offset;\n";
    // realintr tells whether the interrupt could be made, not what the driver thought of the
    // words.
    text += "  if realintr($33, r) then\n";
    text += "    " + id + "_set_pointer := 0\n";
    text += "  else\n";
    text += "    " + id + "_set_pointer := -1;\n";
    text += "end;\n";
    return text;
}

// The body for 16-bit real mode. It has the same name and result as the one Protected writes, so a
// program can call the function without knowing its target.
std::string RealMode(const std::string& id) {
    std::string text;
    text += "\nfunction " + id + "_set_pointer: Integer;\n";
    text += "var\n  r: Registers;\n";
    text += "begin\n";
    text += "  r.ax := 9;\n";
    text += "  r.bx := " + id + "_hot_x;\n";
    text += "  r.cx := " + id + "_hot_y;\n";
    // The driver can read the program's own memory here, so the address of the array is passed and
    // nothing is copied.
    text += "  r.es := Seg(" + id + "_shape);\n";
    text += "  r.dx := Ofs(" + id + "_shape);\n";
    text += "  Intr($33, r);\n";
    // Intr reports no failure of its own, so the result is 0 in each case.
    text += "  " + id + "_set_pointer := 0;\n";
    text += "end;\n";
    return text;
}

}  // namespace

// The pointers are walked four times, for constants, declarations and the two sets of bodies.
// Their identifiers must differ from each other, also apart from case, since all the names land in
// one unit.
std::string WritePascalUnitSet(const std::vector<NamedPointer>& pointers, const std::string& unit) {
    std::string text;
    text += "{ " + unit + ": 16 x 16 mouse pointers made by glyphconv.\n";
    text += "  Each has 16 screen-mask words (ANDed with the screen), then 16 cursor-mask\n";
    text += "  words (XORed over it), bit 15 the leftmost pixel, and a NAME_set_pointer\n";
    text += "  that hands them to the mouse driver's function 9, which reads them at the\n";
    text += "  real-mode address ES:DX: under go32v2 they are first copied into the\n";
    text += "  transfer buffer below 1 MB (dosmemput) and the interrupt is made in real\n";
    text += "  mode (realintr); in real mode (Turbo Pascal, Free Pascal's msdos target)\n";
    text += "  the typed constant itself is handed over. It returns 0, or -1 when the\n";
    text += "  real-mode call failed. }\n";
    text += "unit " + unit + ";\n\n";
    text += "interface\n\n";
    text += "const\n";
    for (const NamedPointer& pointer : pointers) {
        text += Constants(pointer);
    }
    // IFDEF tests a single symbol, so two tests define one common symbol when either target is
    // present. It carries the unit's name to keep it apart from other symbols.
    text += "\n{$IFDEF GO32V2}\n{$DEFINE " + unit + "_call}\n{$ENDIF}\n";
    text += "{$IFDEF MSDOS}\n{$DEFINE " + unit + "_call}\n{$ENDIF}\n";
    text += "{$IFDEF " + unit + "_call}\n";
    for (const NamedPointer& pointer : pointers) {
        // The heading must agree with those in Protected and RealMode, since Pascal checks a body
        // against its declaration in the interface.
        text += "function " + pointer.identifier + "_set_pointer: Integer;\n";
    }
    text += "{$ENDIF}\n\n";
    text += "implementation\n\n";
    text += "{$IFDEF GO32V2}\n";
    // A uses clause has to come straight after the keyword implementation, before the first body,
    // so each branch begins with its own.
    text += "uses go32;\n";
    for (const NamedPointer& pointer : pointers) {
        text += Protected(pointer.identifier);
    }
    // MSDOS is tested only where GO32V2 is not defined, so the two sets of bodies cannot both be
    // compiled. For another target both are skipped, as are the declarations above, and the unit
    // still compiles with its constants.
    text += "{$ELSE}\n{$IFDEF MSDOS}\n";
    text += "uses Dos;\n";
    for (const NamedPointer& pointer : pointers) {
        text += RealMode(pointer.identifier);
    }
    text += "{$ENDIF}\n{$ENDIF}\n\n";
    text += "end.\n";
    return text;
}

std::string WritePascalUnit(const PointerImage& image, const std::string& identifier,
                            const std::string& sourceName) {
    // A set of one, with the identifier serving as both the unit's name and the prefix of the
    // names in it. The suffixes such as _shape keep those apart from the unit's own name.
    return WritePascalUnitSet({{identifier, image, sourceName}}, identifier);
}

}  // namespace glyph
