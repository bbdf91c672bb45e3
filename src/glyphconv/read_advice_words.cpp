// One row for each thing a reader can advise, worded with the option that does it, so
// that the readers need not know glyphconv's command line and the editor, which reads
// through the same readers, never sees an option it does not have.
#include "glyphconv/read_advice_words.h"

#include <cassert>
#include <string_view>

namespace glyph {

namespace {

enum class Placement {
    After,                 // appended to the reader's text
    InsideClosingBracket,  // before the ')' that ends the reader's text
};

struct AdviceWords {
    ReadAdvice advice;
    std::string_view words;
    Placement placement;
};

constexpr AdviceWords kAdviceWords[] = {
    {ReadAdvice::None, "", Placement::After},
    {ReadAdvice::ScaleDownOrTakeWindow,
     ": scale it down with --fit, or take a 16 x 16 window with --crop X,Y or --crop auto",
     Placement::After},
    {ReadAdvice::ScaleOneDownTakeWindowOrPickSize,
     ": scale one down with --fit, or take a 16 x 16 window with --crop X,Y or --crop auto "
     "(--size N picks the image)",
     Placement::After},
    {ReadAdvice::TakeWindowAtAPlace, " (--crop X,Y takes one anyway)", Placement::After},
    {ReadAdvice::NoWindowToTake, ", so --crop has nothing to take", Placement::After},
    {ReadAdvice::ScaledDownAsAsked, " (--fit)", Placement::After},
    {ReadAdvice::GiveHotSpot, " (give one with --hotspot X,Y)", Placement::After},
    {ReadAdvice::RefusedAsAskedForExactPens, ", and --strict refuses to approximate them",
     Placement::After},
    {ReadAdvice::ExactPensWouldRefuse, "; --strict refuses instead",
     Placement::InsideClosingBracket},
    {ReadAdvice::NameFormat, "; if it is one, name its format with --from", Placement::After},
    {ReadAdvice::NameOrder, ": name the order with --order screen-first or --order cursor-first",
     Placement::After},
    {ReadAdvice::NameMask, " (name the mask with --mask FILE)", Placement::After},
};

}  // namespace

std::string WithAdvice(const std::string& text, ReadAdvice advice) {
    for (const AdviceWords& row : kAdviceWords) {
        if (row.advice != advice) {
            continue;
        }
        if (row.placement == Placement::After) {
            return text + std::string(row.words);
        }
        assert(!text.empty() && text.back() == ')' &&
               "advice meant for inside the brackets follows a text that closes one");
        return text.substr(0, text.size() - 1) + std::string(row.words) + ")";
    }
    assert(false && "every advice has a row of words");
    return text;
}

std::string ErrorInWords(const ReadResult& read) {
    return WithAdvice(read.error, read.errorAdvice);
}

std::string WarningInWords(const ReadWarning& warning) {
    return WithAdvice(warning.text, warning.advice);
}

}  // namespace glyph
