// Parsing, reading, approximating and writing; every failure is one line on standard
// error that names the file, and a non-zero status.
#include "glyphconv/glyphconv_cli.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <optional>
#include <sstream>

#include "formats/c_source/c_header_writer.h"
#include "formats/dos_source/asm_export.h"
#include "formats/png/picture_export.h"
#include "formats/pointer_input.h"
#include "formats/raster/pointer_raster.h"
#include "formats/source_comment.h"
#include "formats/source_identifier.h"
#include "formats/windows/animated_cursor_writer.h"
#include "formats/writer_table.h"
#include "formats/x11/x_cursor_writers.h"
#include "glyph_version.h"
#include "glyphconv/cursor_theme.h"
#include "glyphconv/output_files.h"
#include "glyphconv/pointer_sets.h"
#include "glyphconv/read_advice_words.h"
#include "glyphconv/terminal_view.h"
#include "glyphconv/usage_text.h"
#include "platform/command_arguments.h"
#include "platform/terminal_text.h"

namespace glyph {

namespace {

// ParseOptions fills these choices from the command line, and Convert picks a theme, an animation,
// a set or a single conversion by which of them are present. The reading helpers look at files[0]
// alone, so runs with several inputs rewrite files before each read.
struct Options {
    ImportOptions import;
    std::optional<std::string> mask;
    // Empty means that the format is told from the input's content.
    std::optional<FileFormat> from;
    // Empty means that the format is told from the output's path.
    std::optional<FileFormat> to;
    InvertPolicy invert = InvertPolicy::Black;
    int scale = 1;
    // Tells a typed --scale 1 from the default of 1, so that it is refused for a target other than
    // png just as --scale 2 is.
    bool scaleGiven = false;
    // Needed because --bits msb stores a plain false in leastSignificantBitFirst, which cannot
    // show by itself that the option was given.
    bool bitsGiven = false;
    bool show = false;
    std::optional<std::string> proof;
    std::optional<std::string> theme;
    // Its presence, not its value, is what sends Convert to ConvertAnimation.
    std::optional<int> delay_ms;
    // The operands in order: the inputs and then the OUTPUT, a single INPUT with --show or
    // --proof, or INPUT=ROLE pairs with --theme.
    std::vector<std::string> files;
};

// Thrown while the options are parsed and caught only in RunGlyphconv, which adds the program's
// name in front and the --help hint behind. The message must therefore carry neither a prefix nor
// a line break.
class UsageError {
  public:
    explicit UsageError(std::string message) : message_(std::move(message)) {}
    [[nodiscard]] const std::string& message() const { return message_; }

  private:
    std::string message_;
};

// Throws on an unknown name instead of returning nothing, since an empty from or to already means
// that the format is to be worked out.
FileFormat ParseFormat(const std::string& text) {
    const std::optional<FileFormat> format = FormatNamed(text);
    if (!format) {
        throw UsageError("unknown format '" + text + "'");
    }
    return *format;
}

// "X,Y" with each from 0 to most; nothing otherwise.
std::optional<std::pair<int, int>> ParsePair(const std::string& text, int most) {
    int x = -1;
    int y = -1;
    char comma = 0;
    std::istringstream parse(text);
    // The end-of-input test refuses anything after the second number: "3,4" runs into the end
    // while the 4 is read, but "3,4x" and "3,4 " stop short of it. Spaces before a number or the
    // comma are skipped by the stream, so "3, 4" passes. A number too large for an int fails the
    // extraction itself.
    if (!(parse >> x >> comma >> y) || comma != ',' || !parse.eof() || x < 0 || x > most || y < 0 ||
        y > most) {
        return std::nullopt;
    }
    return std::pair{x, y};
}

// Accepts text only when std::stoi uses all of it and the number lies from least to most, both
// included. Leading spaces and a plus sign pass, because std::stoi takes them.
int ParseWholeNumber(const std::string& option, const std::string& text, int least, int most) {
    size_t used = 0;
    int number = 0;
    try {
        number = std::stoi(text, &used);
    } catch (const std::exception&) {
        // Words and numbers too large for an int end here, and 0 characters used then differs from
        // the text's length. Empty text has length 0 as well, so only the range check refuses it,
        // with number still 0: least has to stay above 0, as it is in the calls below.
        used = 0;
    }
    // With "12px" std::stoi stops after 2 of 4 characters, so the text is refused rather than read
    // as 12.
    if (used != text.size() || number < least || number > most) {
        throw UsageError(option + " takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not '" + text + "'");
    }
    return number;
}

// The match is exact and in lower case, so "Black" is refused like an unknown word.
InvertPolicy ParsePolicy(const std::string& policy) {
    const std::pair<const char*, InvertPolicy> names[] = {{"black", InvertPolicy::Black},
                                                          {"shadow", InvertPolicy::Shadow},
                                                          {"checker", InvertPolicy::Checker},
                                                          {"fail", InvertPolicy::Fail},
                                                          {"keep", InvertPolicy::Keep}};
    for (const auto& [name, value] : names) {
        if (policy == name) {
            return value;
        }
    }
    throw UsageError("--invert takes black, shadow, checker, fail or keep, not '" + policy + "'");
}

// Works in two passes: the loop stores each option by itself, and the checks after it compare
// options with one another. Because those checks wait for the whole line, the order in which the
// options were typed does not change the verdict. An option that comes up twice in the loop keeps
// its later value.
Options ParseOptions(const std::vector<std::string>& args) {
    enum Option {
        kFrom,
        kTo,
        kHotspot,
        kCrop,
        kSize,
        kFit,
        kStrict,
        kMask,
        kOrder,
        kBits,
        kInvert,
        kScale,
        kShow,
        kProof,
        kDelay,
        kTheme,
        kHelpOption,
        kVersionOption,
    };
    // Each row gives the long name, whether a value follows, the id the switch below works on, and
    // a one-letter form or '\0' for none. A new option needs an enum value, a row and a case. The
    // array's size has to grow with the rows; a size larger than the number of rows would compile
    // and leave blank rules at the end.
    static constexpr std::array<OptionRule, 18> kOptions = {{
        {"from", true, kFrom, '\0'},
        {"to", true, kTo, '\0'},
        {"hotspot", true, kHotspot, '\0'},
        {"crop", true, kCrop, '\0'},
        {"size", true, kSize, '\0'},
        {"fit", false, kFit, '\0'},
        {"strict", false, kStrict, '\0'},
        {"mask", true, kMask, '\0'},
        {"order", true, kOrder, '\0'},
        {"bits", true, kBits, '\0'},
        {"invert", true, kInvert, '\0'},
        {"scale", true, kScale, '\0'},
        {"show", false, kShow, '\0'},
        {"proof", true, kProof, '\0'},
        {"delay", true, kDelay, '\0'},
        {"theme", true, kTheme, '\0'},
        // Answered before the options are read; named so that no abbreviation of
        // theirs reads as another option.
        {"help", false, kHelpOption, 'h'},
        {"version", false, kVersionOption, '\0'},
    }};
    const CommandArguments read = ReadCommandArguments(args, kOptions);
    if (!read.problem.empty()) {
        throw UsageError(read.problem);
    }
    Options options;
    options.files = read.operands;
    for (const GivenOption& given : read.options) {
        const std::string& arg = given.name;
        // Options that take no value get an empty string here, and their cases do not look at it.
        const std::string value = given.value.value_or("");
        switch (static_cast<Option>(given.id)) {
            case kFrom:
                options.from = ParseFormat(value);
                break;
            case kTo:
                options.to = ParseFormat(value);
                break;
            case kHotspot: {
                // The message below writes the upper bound out as 15, so a change to kHotSpotLimit
                // has to be carried into the text.
                const std::optional<std::pair<int, int>> at = ParsePair(value, kHotSpotLimit);
                if (!at) {
                    throw UsageError("--hotspot takes X,Y with each from 0 to 15, not '" + value +
                                     "'");
                }
                options.import.hotSpot =
                    HotSpot{static_cast<int16_t>(at->first), static_cast<int16_t>(at->second)};
                break;
            }
            case kCrop: {
                const std::optional<std::pair<int, int>> at = ParsePair(value, kLargestPicture);
                // The word auto also fails ParsePair, so an empty pair means auto only once this
                // test has let it through. The three assignments below rely on that.
                if (value != "auto" && !at) {
                    throw UsageError(
                        "--crop takes X,Y (the window's top-left pixel) or auto, not '" + value +
                        "'");
                }
                options.import.crop = at ? CropMode::At : CropMode::Auto;
                options.import.cropX = at ? at->first : 0;
                options.import.cropY = at ? at->second : 0;
                break;
            }
            case kSize:
                options.import.size = ParseWholeNumber(arg, value, 1, kLargestPicture);
                break;
            case kFit:
                options.import.fit = true;
                break;
            case kStrict:
                options.import.strict = true;
                break;
            case kMask:
                options.mask = value;
                break;
            case kOrder:
                if (value != "screen-first" && value != "cursor-first") {
                    throw UsageError("--order takes screen-first or cursor-first, not '" + value +
                                     "'");
                }
                options.import.order =
                    value == "screen-first" ? WordOrder::ScreenFirst : WordOrder::CursorFirst;
                break;
            case kBits:
                if (value != "msb" && value != "lsb") {
                    throw UsageError("--bits takes msb or lsb, not '" + value + "'");
                }
                // Only msb and lsb get this far, so anything that is not lsb is msb.
                options.import.leastSignificantBitFirst = value == "lsb";
                options.bitsGiven = true;
                break;
            case kInvert:
                options.invert = ParsePolicy(value);
                break;
            case kScale:
                options.scale = ParseWholeNumber(arg, value, 1, 64);
                options.scaleGiven = true;
                break;
            case kShow:
                options.show = true;
                break;
            case kProof:
                options.proof = value;
                break;
            case kDelay:
                options.delay_ms = ParseWholeNumber(arg, value, 1, 60000);
                break;
            case kTheme:
                options.theme = value;
                break;
            case kHelpOption:
            case kVersionOption:
                break;
        }
    }
    if (options.import.fit && options.import.crop != CropMode::None) {
        throw UsageError(
            "--fit scales the whole picture and --crop cuts a window of it; "
            "choose one");
    }
    if (options.scaleGiven && (options.show || options.proof)) {
        throw UsageError("--scale is for a png OUTPUT; --show and --proof draw at their own size");
    }
    if (options.theme) {
        if (options.files.empty() || options.show || options.proof || options.to) {
            throw UsageError("--theme DIR takes INPUT=ROLE pairs, such as ARROW.BIN=left_ptr");
        }
        std::vector<std::string> roles;
        for (const std::string& pair : options.files) {
            // The last equals sign divides the pair, so an input path may hold some of its own:
            // "a=b.cur=watch" is the file a=b.cur in the role watch. This is unambiguous because
            // IsCursorRole allows no equals sign in a role. ConvertTheme splits the pair the same
            // way and relies on this check having found one.
            const size_t equals = pair.rfind('=');
            if (equals == std::string::npos || !IsCursorRole(pair.substr(equals + 1))) {
                throw UsageError(
                    "--theme takes INPUT=ROLE, the role of letters, digits, _ and "
                    "-, not '" +
                    pair + "'");
            }
            // The second file of a role would replace the first while the run reports
            // both written.
            const std::string role = pair.substr(equals + 1);
            if (std::find(roles.begin(), roles.end(), role) != roles.end()) {
                throw UsageError("--theme takes each role once, and " + role + " is given twice");
            }
            roles.push_back(role);
        }
        // Returns before the counts below, which are of INPUT and OUTPUT files; a theme may
        // consist of a single pair.
        return options;
    }
    // Two files are the least: one frame and the OUTPUT.
    if (options.delay_ms && (options.show || options.proof || options.files.size() < 2)) {
        throw UsageError("--delay MS takes the frames, then the OUTPUT");
    }
    // With --show or --proof the count must be exactly 1. Otherwise 2 is the minimum, and 3 or
    // more files pass the test below and become a set, or an animation when --delay is given.
    const size_t wanted = options.show || options.proof ? 1 : 2;
    // More than one INPUT makes a set of pointers in one OUTPUT.
    if (options.files.size() != wanted && (wanted == 1 || options.files.size() < 2)) {
        throw UsageError(wanted == 1 ? "expected one INPUT" : "expected INPUT and OUTPUT");
    }
    return options;
}

// Standard input in blocks up to the bound, so an endless stream is refused after
// 16 MB instead of filling memory; a named file through the bounded file reader.
std::optional<std::string> ReadBoundedInput(const std::string& path, std::istream& in,
                                            std::string& error) {
    if (path != "-") {
        return ReadBoundedFile(path, error);
    }
    std::string bytes;
    std::array<char, 65536> block{};
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The last read usually comes up short and puts the stream in a failed state, but the
        // bytes it did get still count. Appending gcount() bytes before the loop tests the stream
        // again keeps them, and leaves out what an earlier block left in the buffer.
        bytes.append(block.data(), static_cast<size_t>(in.gcount()));
        // Tested after each append, so the string outgrows the limit by at most one block of 65536
        // bytes before the input is refused. Input of exactly the limit is accepted.
        if (bytes.size() > kInputLimitBytes) {
            error = InputLimitMessage("standard input");
            return std::nullopt;
        }
    }
    // The loop also ends at an ordinary end of input, which sets eof and fail but not bad. Only
    // bad tells that the stream broke. Empty input is no error here and comes back as an empty
    // string.
    if (in.bad()) {
        error = "standard input: the read failed";
        return std::nullopt;
    }
    return bytes;
}

// Needs at least one entry in files, which the counts in ParseOptions ensure. In runs over several
// inputs the answer changes as files is rewritten.
std::string InputName(const Options& options) {
    return options.files[0] == "-" ? "standard input" : options.files[0];
}

// An option that the input's format gives nothing to do is refused rather than
// silently ignored, so that a user who expected it to act learns that it did not.
std::optional<std::string> PointlessInputOption(const Options& options, FileFormat format) {
    // The format table's flags decide most of these cases, so a new format is covered by the flags
    // of its row. Only --mask, --order and --bits are tied to one named format.
    const FormatCapabilities can = RowOf(format).can;
    const bool picture = can.picture;
    const std::string what = "a " + std::string(FormatName(format)) + " file";
    if (options.import.fit && !picture) {
        return what + " is always 16 x 16, so --fit has nothing to scale";
    }
    if (options.import.crop != CropMode::None && !picture) {
        return what + " is always 16 x 16, so --crop has nothing to take";
    }
    if (options.import.size && !can.severalSizes) {
        return what + " holds one image, so --size has none to choose";
    }
    if (options.mask && format != FileFormat::XBitmap) {
        return what + " is not an X bitmap, so it has no --mask";
    }
    if ((options.import.order || options.bitsGiven) && format != FileFormat::WordListing) {
        return what +
               " has its own order of words and bits; --order and --bits are for a "
               "listing of words (--from words)";
    }
    return std::nullopt;
}

// The pointer the options ask for, with its warnings already on err; nothing after a
// message there, with status the exit status to give.
std::optional<PointerImage> ReadPointer(Options& options, std::istream& in, std::ostream& err,
                                        int& status) {
    const std::string& input = options.files[0];
    const std::string inputName = InputName(options);
    std::string error;
    // Set at the start because most failures below are of the input; only a pointless option
    // changes it to kExitUsage. It keeps this value on success too, so a caller may use status
    // only when no image came back.
    status = kExitBadInput;
    const std::optional<std::string> bytes = ReadBoundedInput(input, in, error);
    if (!bytes) {
        err << "glyphconv: " << error << "\n";
        return std::nullopt;
    }
    // Found here so that a pointless option is refused before the bytes are decoded. Content of no
    // known format skips that check and goes on to ReadPointerBytes, which is given the user's own
    // --from and not this result.
    const std::optional<FileFormat> format = options.from ? options.from : FormatOfContent(*bytes);
    const std::optional<std::string> pointless =
        format ? PointlessInputOption(options, *format) : std::nullopt;
    if (pointless) {
        err << "glyphconv: " << inputName << ": " << *pointless << "\n";
        status = kExitUsage;
        return std::nullopt;
    }
    const ReadResult read =
        ReadPointerBytes(*bytes, input, inputName, options.from, options.import, options.mask);
    if (!read.image) {
        err << "glyphconv: " << ErrorInWords(read) << "\n";
        return std::nullopt;
    }
    for (const ReadWarning& warning : read.warnings) {
        err << "glyphconv: warning: " << WarningInWords(warning) << "\n";
    }
    return read.image;
}

// The image as the target can hold it: INVERTED pixels replaced by the policy where the
// target lacks the pen, with a count on err; nothing when the policy refuses.
std::optional<PointerImage> ForTarget(const PointerImage& image, FileFormat to,
                                      const Options& options, std::ostream& err) {
    if (!LacksInverted(to)) {
        // A hot spot already at 1, 1 loses nothing in a file that keeps 1, 1, so neither warning
        // below applies to it.
        const bool moved = image.hotSpot.x != 1 || image.hotSpot.y != 1;
        if (to == FileFormat::Hexadecimal && moved) {
            err << "glyphconv: warning: " << FormatName(to)
                << " files hold no hot spot; programs that use them take 1, 1\n";
        } else if ((to == FileFormat::Binary || to == FileFormat::BasicData) && moved &&
                   EditorHotSpot(image) == HotSpot{}) {
            err << "glyphconv: warning: the hot spot " << image.hotSpot.x << ", " << image.hotSpot.y
                << " is outside the image; the file keeps 1, 1\n";
        }
        return image;
    }
    const std::optional<Approximation> plain = WithoutInverted(image, options.invert);
    if (!plain) {
        // The refusing policy gives back no count, so the replacement is run again with Black just
        // to learn how many pixels are concerned. Its result is read without a test, which holds
        // as long as Black replaces pixels and does not refuse.
        const int count = WithoutInverted(image, InvertPolicy::Black)->approximated;
        err << "glyphconv: " << options.files[0] << ": " << count << " INVERTED pixel"
            << (count == 1 ? "" : "s") << " cannot be shown in " << FormatName(to)
            << " (choose --invert black, shadow or checker)\n";
        return std::nullopt;
    }
    if (plain->approximated > 0) {
        err << "glyphconv: warning: " << plain->approximated << " INVERTED pixel"
            << (plain->approximated == 1 ? "" : "s") << " approximated for " << FormatName(to)
            << "\n";
    }
    return plain->image;
}

// Several inputs into one source file, each pointer named after its input file.
struct ReadInput {
    std::string name;  // as messages call it
    PointerImage image;
};

// Every INPUT before the last file, read and made fit for the target in order, with
// their warnings on err; nothing after a message there, with status the exit status.
std::optional<std::vector<ReadInput>> ReadInputs(Options& options, FileFormat to, std::istream& in,
                                                 std::ostream& err, int& status) {
    // A copy, because the loop overwrites options.files while it still needs the whole list.
    const std::vector<std::string> files = options.files;
    std::vector<ReadInput> inputs;
    for (size_t i = 0; i + 1 < files.size(); ++i) {
        // ReadPointer and ForTarget take the input's name from files[0], so each input is put
        // there in turn. For files a, b and out, the first round sees {a, out} and the second {b,
        // out}.
        options.files = {files[i], files.back()};
        const std::optional<PointerImage> image = ReadPointer(options, in, err, status);
        if (!image) {
            return std::nullopt;
        }
        const std::optional<PointerImage> target = ForTarget(*image, to, options, err);
        if (!target) {
            status = kExitBadInput;
            return std::nullopt;
        }
        inputs.push_back({InputName(options), *target});
    }
    // Puts the full list back for what follows: ConvertAnimation asks InputName for the first
    // frame afterwards and would otherwise get the last. After a failure the list stays shortened,
    // and the callers return at once.
    options.files = files;
    return inputs;
}

// Refuses, before anything is read, an output its language could not be named by.
bool OutputNameRefused(FileFormat to, const std::string& output, std::ostream& err) {
    const std::optional<std::string> refusal = OutputNameRefusal(to, output);
    if (refusal) {
        err << "glyphconv: " << output << ": " << *refusal << "\n";
    }
    return refusal.has_value();
}

// Whether two names are one to a language that ignores case.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The form of std::equal with both ends also compares the lengths, so a name never matches a
    // longer one that starts with it. The casts keep a negative char away from std::tolower, whose
    // behaviour is undefined for it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Settles the format and all the names before the first input is read, so a clash costs no reading
// and takes nothing from standard input. The images are then read in one go and joined to the
// names by position.
int ConvertSet(Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string output = options.files.back();
    const std::optional<FileFormat> to = options.to ? options.to : FormatOfPath(output);
    if (!to || !RowOf(*to).can.sets) {
        err << "glyphconv: " << output << ": a set of pointers goes to "
            << FormatNamesWhere([](const FormatRow& row) { return row.can.sets; }, ", ") << "\n";
        return kExitUsage;
    }
    if (OutputNameRefused(*to, output, err)) {
        return kExitUsage;
    }
    const bool ignoresCase = RowOf(*to).can.namesIgnoreCase;
    std::vector<NamedPointer> pointers;
    // The bound i + 1 leaves out the last file, which is the output.
    for (size_t i = 0; i + 1 < options.files.size(); ++i) {
        const std::string identifier = IdentifierFor(options.files[i]);
        for (const NamedPointer& named : pointers) {
            // Comes before the test that ignores case, which equal names would also meet; its
            // message speaks of two different spellings and would print one name twice.
            if (named.identifier == identifier) {
                err << "glyphconv: " << options.files[i] << " and " << named.sourceName
                    << " would both be named " << identifier << " in " << output << "\n";
                return kExitUsage;
            }
            // Arrow and ARROW are two names in C but clash in a target whose row sets
            // namesIgnoreCase.
            if (ignoresCase && SameIgnoringCase(named.identifier, identifier)) {
                err << "glyphconv: " << options.files[i] << " and " << named.sourceName
                    << " would be named " << identifier << " and " << named.identifier << " in "
                    << output << ", whose language takes them as one name\n";
                return kExitUsage;
            }
        }
        // The image stays empty until the inputs are read. Until then sourceName is the argument
        // as typed, which is what the clash messages above should show.
        pointers.push_back({identifier, {}, options.files[i]});
    }
    int status = kExitSuccess;
    const std::optional<std::vector<ReadInput>> inputs = ReadInputs(options, *to, in, err, status);
    if (!inputs) {
        return status;
    }
    // The two lists match by index, because both were built from the files before the last in the
    // same order and ReadInputs returns either every input or nothing. The source name now becomes
    // the form fit for a comment in the written file.
    for (size_t i = 0; i < pointers.size(); ++i) {
        pointers[i].image = (*inputs)[i].image;
        pointers[i].sourceName = CommentSafe((*inputs)[i].name);
    }
    // The result is used without a test, which rests on the can.sets check above: a format whose
    // row claims sets must also have a writer for them.
    const std::string text = *WritePointerSet(*to, pointers, IdentifierFor(output));
    return WriteOutputs({{output, text}}, out, err) ? kExitSuccess : kExitBadInput;
}

// An animated pointer from its frames, each input one frame in order.
int ConvertAnimation(Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string output = options.files.back();
    const std::optional<FileFormat> to = options.to ? options.to : FormatOfPath(output);
    // The animation flag alone is not enough, since a format may be one that can be read but not
    // written. The list in the message applies the same two conditions.
    if (!to || !RowOf(*to).can.animation || !CanWrite(*to)) {
        err << "glyphconv: " << output << ": an animated pointer goes to "
            << FormatNamesWhere(
                   [](const FormatRow& row) { return row.can.animation && row.write != nullptr; },
                   ", ")
            << "\n";
        return kExitUsage;
    }
    int status = kExitSuccess;
    const std::optional<std::vector<ReadInput>> inputs = ReadInputs(options, *to, in, err, status);
    if (!inputs) {
        return status;
    }
    std::vector<PointerImage> frames;
    for (const ReadInput& input : *inputs) {
        frames.push_back(input.image);
    }
    std::string error;
    const std::optional<std::vector<OutputFile>> files =
        WriteAs(*to, {frames[0], output, InputName(options), 1, frames, *options.delay_ms}, error);
    if (!files) {
        err << "glyphconv: " << output << ": " << error << "\n";
        return kExitBadInput;
    }
    return WriteOutputs(*files, out, err) ? kExitSuccess : kExitBadInput;
}

// An Xcursor theme from INPUT=ROLE pairs; INVERTED pixels go through the policy, as
// for any Xcursor file.
int ConvertTheme(Options& options, std::istream& in, std::ostream& err) {
    // Convert branches to a theme before its own tests of these two options, so they are refused
    // here. The default policy is Black, so Keep can only have been asked for.
    if (options.invert == InvertPolicy::Keep || options.scaleGiven) {
        err << "glyphconv: a theme's cursors are Xcursor files, which take neither --invert "
               "keep nor --scale\n";
        return kExitUsage;
    }
    std::vector<ThemeCursor> cursors;
    const std::vector<std::string> pairs = options.files;
    for (const std::string& pair : pairs) {
        const size_t equals = pair.rfind('=');
        // Puts the bare input path where ReadPointer and ForTarget look for it, with the theme's
        // folder in the place of an output.
        options.files = {pair.substr(0, equals), *options.theme};
        int status = kExitSuccess;
        const std::optional<PointerImage> image = ReadPointer(options, in, err, status);
        if (!image) {
            return status;
        }
        const std::optional<PointerImage> target =
            ForTarget(*image, FileFormat::Xcursor, options, err);
        if (!target) {
            return kExitBadInput;
        }
        cursors.push_back({pair.substr(equals + 1), *target});
    }
    // Reached only when every cursor has been read and made to fit, so a bad input among the pairs
    // leaves the theme's folder untouched.
    return WriteCursorTheme(*options.theme, cursors, err) ? kExitSuccess : kExitBadInput;
}

int Convert(Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    if (options.theme) {
        return ConvertTheme(options, in, err);
    }
    if (options.delay_ms) {
        return ConvertAnimation(options, in, out, err);
    }
    if (options.files.size() > 2 && !options.show && !options.proof) {
        return ConvertSet(options, in, out, err);
    }
    // Stands in for --show and --proof, which have no target format and return before it is used.
    FileFormat to = FileFormat::Binary;
    // Everything that can be refused from the options and the output's name alone is refused in
    // this block, before the input is read, and gives the usage status.
    if (!options.show && !options.proof) {
        const std::optional<FileFormat> named =
            options.to ? options.to : FormatOfPath(options.files[1]);
        if (!named) {
            err << "glyphconv: " << options.files[1]
                << ": cannot tell the output format; name it with --to\n";
            return kExitUsage;
        }
        to = *named;
        if (OutputNameRefused(to, options.files[1], err)) {
            return kExitUsage;
        }
        if (options.invert == InvertPolicy::Keep && to != FileFormat::Png) {
            err << "glyphconv: --invert keep is for png, which has a colour for INVERTED\n";
            return kExitUsage;
        }
        if (options.scaleGiven && to != FileFormat::Png) {
            err << "glyphconv: --scale is for png; " << FormatName(to)
                << " files have a size of their own\n";
            return kExitUsage;
        }
        if (to == FileFormat::XBitmap && options.files[1] == "-") {
            err << "glyphconv: an X bitmap is a pair of files and cannot go to standard "
                   "output\n";
            return kExitUsage;
        }
    }
    int status = kExitSuccess;
    const std::optional<PointerImage> image = ReadPointer(options, in, err, status);
    if (!image) {
        return status;
    }
    // The view and the proof sheet below take the image as it was read, without ForTarget, so
    // INVERTED pixels reach them and --invert has no effect on them.
    if (options.show) {
        // The name is shown as the messages show it, never as the terminal's own codes.
        const std::string view = TerminalView(*image, TerminalSafe(InputName(options)));
        return WriteOutputs({{"-", view}}, out, err) ? kExitSuccess : kExitBadInput;
    }
    std::string error;
    if (options.proof) {
        const std::string png = ProofSheetPng(*image, error);
        // An empty string is the sign of failure here, with the reason left in error.
        if (png.empty()) {
            err << "glyphconv: " << *options.proof << ": " << error << "\n";
            return kExitBadInput;
        }
        return WriteOutputs({{*options.proof, png}}, out, err) ? kExitSuccess : kExitBadInput;
    }
    const std::optional<PointerImage> target = ForTarget(*image, to, options, err);
    if (!target) {
        return kExitBadInput;
    }
    const std::optional<std::vector<OutputFile>> files =
        WriteAs(to, {*target, options.files[1], InputName(options), options.scale}, error);
    if (!files) {
        err << "glyphconv: " << options.files[1] << ": " << error << "\n";
        return kExitBadInput;
    }
    return WriteOutputs(*files, out, err) ? kExitSuccess : kExitBadInput;
}

}  // namespace

int RunGlyphconv(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    // Looks for these before any parsing, so "--to nonsense --help" prints the help and not a
    // complaint about the format. The search ends at "--", after which --help is the name of a
    // file.
    for (const std::string& arg : args) {
        if (arg == "--") {
            break;
        }
        if (arg == "--help" || arg == "-h") {
            out << UsageText();
            return kExitSuccess;
        }
        if (arg == "--version") {
            out << "glyphconv " << kVersion << " (Glyphmonger)\n";
            return kExitSuccess;
        }
    }
    // UsageError comes from ParseOptions, before Convert has read or written anything. Convert
    // reports its own failures on err and gives them back as a status.
    try {
        Options options = ParseOptions(args);
        return Convert(options, in, out, err);
    } catch (const UsageError& usage) {
        err << "glyphconv: " << usage.message() << "\nTry 'glyphconv --help'.\n";
        return kExitUsage;
    }
}

}  // namespace glyph
