// What glyphconv --help prints: every form of the command line, format and option. The
// formats' lines and every list of formats come from the format registry.
#include "glyphconv/usage_text.h"

#include <algorithm>

#include "formats/registry.h"

namespace glyph {

namespace {

// This and the two predicates below also ask for a writer, because the lists they feed are of
// output formats: one that is only read stays out, whatever its capabilities say.
bool sets(const FormatRow& row) {
    return row.can.sets && row.write != nullptr;
}
bool animated(const FormatRow& row) {
    return row.can.animation && row.write != nullptr;
}
// The capability is negated here, which picks the written formats that have to replace INVERTED
// pixels and so are the ones --invert matters for.
bool withoutInverted(const FormatRow& row) {
    return !row.can.holdsInverted && row.write != nullptr;
}

// The parameter is a plain function pointer, so a property passed here cannot capture any state.
std::string Names(bool (*property)(const FormatRow& row)) {
    return FormatNamesWhere(property, ", ");
}

// One line a format: its names, whether it is read (r) and written (w), and its help.
std::string FormatLines() {
    std::string lines =
        "Formats (r: read, w: written; each name is also the extension that tells it):\n";
    for (const FormatRow& row : Formats()) {
        std::string names(row.name);
        // The aliases are one text separated by blanks. Each pass appends the part before the
        // first blank and drops both: "a b" adds ", a" and then ", b". At the last alias find
        // gives npos, so substr takes all that is left and the view must be emptied by hand; npos
        // + 1 would wrap to 0 and the loop would repeat that alias forever.
        for (std::string_view aliases = row.aliases; !aliases.empty();) {
            const size_t space = aliases.find(' ');
            names += ", " + std::string(aliases.substr(0, space));
            aliases =
                space == std::string_view::npos ? std::string_view() : aliases.substr(space + 1);
        }
        // Gives "r", "w", "rw" or nothing, by which of the two functions the row has.
        std::string access = std::string(row.read ? "r" : "") + (row.write ? "w" : "");
        // Pads the names to 16 columns, but always by at least one blank: 10 characters get 6
        // blanks, while 16 characters become 17 and push the rest of that line right instead of
        // touching it.
        names.resize(std::max<size_t>(names.size() + 1, 16), ' ');
        // At most two letters are in use, so at least two blanks stand before the help text.
        access.resize(4, ' ');
        lines += "  " + names + access + std::string(row.help) + "\n";
    }
    return lines;
}

}  // namespace

// The lists are built from the registry on every call, so a format added there appears here by
// itself, while the options' text is fixed and has to be edited by hand. Adjacent literals are
// joined before any + applies, so a + is needed only around the calls.
std::string UsageText() {
    return std::string() +
           "Usage: glyphconv [OPTIONS] INPUT OUTPUT\n"
           "       glyphconv [OPTIONS] INPUT... OUTPUT (a set: " +
           Names(sets) +
           ")\n"
           "       glyphconv [OPTIONS] INPUT --proof PROOF.png\n"
           "       glyphconv [OPTIONS] --theme DIR INPUT=ROLE... (an Xcursor theme)\n"
           "       glyphconv [OPTIONS] --delay MS FRAME... OUTPUT (animated: " +
           Names(animated) +
           ")\n"
           "       glyphconv [OPTIONS] --show INPUT\n"
           "\n"
           "Converts a 16 x 16 mouse pointer between Glyphmonger's files and the formats used\n"
           "elsewhere. The input's format is told from its content, the output's from its\n"
           "extension; '-' is standard input or output.\n"
           "\n" +
           FormatLines() + "\n" +
           "Options:\n"
           "  --from FORMAT        the input's format (otherwise it is told from the content)\n"
           "  --to FORMAT          the output's format (otherwise from OUTPUT's extension)\n"
           "  --hotspot X,Y        the hot spot, 0-15 each (default: the input's, else 1,1)\n"
           "  --mask FILE          an X bitmap's mask (default: NAME_mask, NAMEmsk or NAMEMask)\n"
           "  --size N             the image of size N in a file that holds several\n"
           "  --crop X,Y           take the 16 x 16 window at X,Y of a larger picture\n"
           "  --crop auto          take the window that holds every visible pixel and the hot "
           "spot\n"
           "  --order ORDER        a listing of 32 words (--from words): screen-first, as the\n"
           "                       driver takes them, or cursor-first (otherwise told from the\n"
           "                       words: the screen mask has more bits set)\n"
           "  --bits msb|lsb       a listing's leftmost pixel: bit 15 (msb, default) or bit 0\n"
           "  --fit                scale a larger picture down to 16 x 16 by area, the hot spot\n"
           "                       with it (every pixel that is not exactly a pen counted)\n"
           "  --strict             refuse a picture whose pixels are not exactly the four pens\n"
           "                       (otherwise each is given the nearest pen, and counted)\n"
           "  --invert POLICY      what INVERTED pixels become where a format lacks them\n"
           "                       (" +
           Names(withoutInverted) +
           "):\n"
           "                       black (default), shadow, checker, fail, or\n"
           "                       keep (png: magenta, which glyphconv reads back as INVERTED)\n"
           "  --scale N            pixel size of a png, 1-64 (default 1)\n"
           "  --proof FILE.png     draw the pointer over black, white, grey, a checkerboard\n"
           "                       and the 16 palette colours, as the mouse driver shows it\n"
           "  --show               draw the pointer in the terminal\n"
           "  --help, --version\n"
           "\n"
           "Exit status: 0 success, 1 bad input or a failed write, 2 a usage error.\n";
}

}  // namespace glyph
