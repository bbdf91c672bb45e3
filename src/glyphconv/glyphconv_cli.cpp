// Parsing, reading, approximating and writing; every failure is one line on standard
// error that names the file, and a non-zero status.
#include "glyphconv/glyphconv_cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "files/file_errors.h"
#include "files/pointer_formats.h"
#include "files/safe_file_writer.h"
#include "glyphconv/asm_export.h"
#include "glyphconv/c_header.h"
#include "glyphconv/editor_format_readers.h"
#include "glyphconv/picture_export.h"
#include "glyphconv/pointer_file_format.h"
#include "glyphconv/terminal_view.h"
#include "glyphconv/windows_cursor.h"
#include "glyphconv/x_cursor_formats.h"
#include "platform/error_numbers.h"

namespace glyph {

namespace {

// The hot spot the editor's binary and Basic Data files can hold: a pixel of the
// image. Any other is left out, and the file keeps 1, 1.
HotSpot EditorHotSpot(const PointerGlyph& glyph) {
    if (glyph.hotSpotX < 0 || glyph.hotSpotX > kHotSpotLimit || glyph.hotSpotY < 0 ||
        glyph.hotSpotY > kHotSpotLimit) {
        return {};
    }
    return {static_cast<int16_t>(glyph.hotSpotX), static_cast<int16_t>(glyph.hotSpotY)};
}

constexpr std::string_view kUsage =
    "Usage: glyphconv [OPTIONS] INPUT OUTPUT\n"
    "       glyphconv [OPTIONS] INPUT --proof PROOF.png\n"
    "       glyphconv --show INPUT\n"
    "\n"
    "Converts a 16 x 16 mouse pointer between Glyphmonger's files and the formats used\n"
    "elsewhere. Formats follow the file names' extensions; '-' is standard input or output.\n"
    "\n"
    "Formats: bin, hex, bas (Glyphmonger's own), cur (Windows cursor, 16 and 32 pixels),\n"
    "         h (C header), xbm (X bitmap pair NAME.xbm and NAME_mask.xbm),\n"
    "         xcur (Xcursor, 16 and 32 pixels), png, asm (nasm dw lines).\n"
    "         Readable: bin, hex, bas, cur, h.\n"
    "\n"
    "Options:\n"
    "  --from FORMAT        the input's format (otherwise it is told from the content)\n"
    "  --to FORMAT          the output's format (otherwise from OUTPUT's extension)\n"
    "  --hotspot X,Y        the hot spot, 0-15 each (default: the input's, else 1,1)\n"
    "  --invert POLICY      what INVERTED pixels become in xbm, xcur and png:\n"
    "                       black (default), shadow, checker, or fail\n"
    "  --scale N            pixel size of a png, 1-64 (default 1)\n"
    "  --proof FILE.png     draw the pointer over black, white, grey, a checkerboard\n"
    "                       and the 16 palette colours, as the mouse driver shows it\n"
    "  --show               draw the pointer in the terminal\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 success, 1 bad input or a failed write, 2 a usage error.\n";

struct Options {
    std::optional<FileFormat> from;
    std::optional<FileFormat> to;
    std::optional<std::pair<int, int>> hotSpot;
    InvertPolicy invert = InvertPolicy::Black;
    int scale = 1;
    bool show = false;
    std::optional<std::string> proof;
    std::vector<std::string> files;
};

class UsageError {
  public:
    explicit UsageError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

FileFormat ParseFormat(const std::string& text) {
    const std::optional<FileFormat> format = FormatNamed(text);
    if (!format) {
        throw UsageError("unknown format '" + text + "'");
    }
    return *format;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw UsageError(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--from") {
            options.from = ParseFormat(value());
        } else if (arg == "--to") {
            options.to = ParseFormat(value());
        } else if (arg == "--hotspot") {
            const std::string& spot = value();
            int x = -1;
            int y = -1;
            char comma = 0;
            std::istringstream parse(spot);
            if (!(parse >> x >> comma >> y) || comma != ',' || !parse.eof() || x < 0 || x > 15 ||
                y < 0 || y > 15) {
                throw UsageError("--hotspot takes X,Y with each from 0 to 15, not '" + spot + "'");
            }
            options.hotSpot = {x, y};
        } else if (arg == "--invert") {
            const std::string& policy = value();
            if (policy == "black") {
                options.invert = InvertPolicy::Black;
            } else if (policy == "shadow") {
                options.invert = InvertPolicy::Shadow;
            } else if (policy == "checker") {
                options.invert = InvertPolicy::Checker;
            } else if (policy == "fail") {
                options.invert = InvertPolicy::Fail;
            } else {
                throw UsageError("--invert takes black, shadow, checker or fail, not '" + policy +
                                 "'");
            }
        } else if (arg == "--scale") {
            const std::string& text = value();
            size_t used = 0;
            int scale = 0;
            try {
                scale = std::stoi(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() || scale < 1 || scale > 64) {
                throw UsageError("--scale takes a whole number from 1 to 64, not '" + text + "'");
            }
            options.scale = scale;
        } else if (arg == "--show") {
            options.show = true;
        } else if (arg == "--proof") {
            options.proof = value();
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            options.files.push_back(arg);
        }
    }
    const size_t wanted = options.show || options.proof ? 1 : 2;
    if (options.files.size() != wanted) {
        throw UsageError(wanted == 1 ? "expected one INPUT" : "expected INPUT and OUTPUT");
    }
    return options;
}

std::optional<std::string> ReadInput(const std::string& path, std::istream& in,
                                     std::string& error) {
    std::ostringstream bytes;
    if (path == "-") {
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = path + ": " +
                (std::filesystem::exists(path, code) ? "not a regular file" : "no such file");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    bytes << file.rdbuf();
    return bytes.str();
}

ReadResult ReadAs(FileFormat format, std::string_view bytes, const std::string& name) {
    switch (format) {
        case FileFormat::Binary:
            return ReadBinaryPointer(bytes, name);
        case FileFormat::Hexadecimal:
            return ReadHexadecimalPointer(bytes, name);
        case FileFormat::BasicData:
            return ReadBasicDataPointer(bytes, name);
        case FileFormat::WindowsCursor:
            return ReadWindowsCursor(bytes, name);
        case FileFormat::CHeader:
            return ReadCHeader(bytes, name);
        default:
            return ReadFailure(name + ": " + std::string(FormatName(format)) +
                               " files cannot be read back (they lose the INVERTED pen)");
    }
}

// Writes bytes to a file (safely, as the editor saves) or to standard output.
bool Emit(const std::string& path, const std::string& bytes, std::ostream& out, std::ostream& err) {
    if (path == "-") {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    }
    const FileError error = WriteFileSafely(path, bytes);
    if (error != FileError::None) {
        err << "glyphconv: " << path << ": " << ErrorMessage(error) << "\n";
        return false;
    }
    return true;
}

int Convert(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string& input = options.files[0];
    const std::string inputName = input == "-" ? "standard input" : input;
    std::string error;
    const std::optional<std::string> bytes = ReadInput(input, in, error);
    if (!bytes) {
        err << "glyphconv: " << error << "\n";
        return kExitBadInput;
    }
    const std::optional<FileFormat> from = options.from ? options.from : FormatOfContent(*bytes);
    if (!from) {
        err << "glyphconv: " << inputName
            << ": cannot tell its format from the content; name it with --from\n";
        return kExitBadInput;
    }
    const ReadResult read = ReadAs(*from, *bytes, inputName);
    if (!read.glyph) {
        err << "glyphconv: " << read.error << "\n";
        return kExitBadInput;
    }
    for (const std::string& warning : read.warnings) {
        err << "glyphconv: warning: " << warning << "\n";
    }
    PointerGlyph glyph = *read.glyph;
    if (options.hotSpot) {
        glyph.hotSpotX = options.hotSpot->first;
        glyph.hotSpotY = options.hotSpot->second;
    }

    if (options.show) {
        out << TerminalView(glyph, inputName);
        return kExitSuccess;
    }
    if (options.proof) {
        const std::string png = ProofSheetPng(glyph, error);
        if (png.empty()) {
            err << "glyphconv: " << *options.proof << ": " << error << "\n";
            return kExitBadInput;
        }
        return Emit(*options.proof, png, out, err) ? kExitSuccess : kExitBadInput;
    }

    const std::string& output = options.files[1];
    const std::optional<FileFormat> to = options.to ? options.to : FormatOfPath(output);
    if (!to) {
        err << "glyphconv: " << output << ": cannot tell the output format; name it with --to\n";
        return kExitUsage;
    }
    if (*to == FileFormat::XBitmap && output == "-") {
        err << "glyphconv: an X bitmap is a pair of files and cannot go to standard output\n";
        return kExitUsage;
    }
    if (LacksInverted(*to)) {
        const std::optional<Approximation> plain = WithoutInverted(glyph, options.invert);
        if (!plain) {
            const int count = WithoutInverted(glyph, InvertPolicy::Black)->approximated;
            err << "glyphconv: " << inputName << ": " << count << " INVERTED pixel"
                << (count == 1 ? "" : "s") << " cannot be shown in " << FormatName(*to)
                << " (choose --invert black, shadow or checker)\n";
            return kExitBadInput;
        }
        if (plain->approximated > 0) {
            err << "glyphconv: " << plain->approximated << " INVERTED pixel"
                << (plain->approximated == 1 ? "" : "s") << " approximated for " << FormatName(*to)
                << "\n";
        }
        glyph = plain->glyph;
    } else if (*to == FileFormat::Hexadecimal && (glyph.hotSpotX != 1 || glyph.hotSpotY != 1)) {
        err << "glyphconv: warning: " << FormatName(*to)
            << " files hold no hot spot; programs that use them take 1, 1\n";
    } else if ((*to == FileFormat::Binary || *to == FileFormat::BasicData) &&
               EditorHotSpot(glyph) == HotSpot{} && (glyph.hotSpotX != 1 || glyph.hotSpotY != 1)) {
        err << "glyphconv: warning: the hot spot " << glyph.hotSpotX << ", " << glyph.hotSpotY
            << " is outside the image; the file keeps 1, 1\n";
    }

    std::string file;
    switch (*to) {
        case FileFormat::Binary:
            file = BinaryFormat(glyph.maskRows, EditorHotSpot(glyph));
            break;
        case FileFormat::Hexadecimal:
            file = HexadecimalFormat(glyph.maskRows);
            break;
        case FileFormat::BasicData:
            file = BasicDataFormat(glyph.maskRows, EditorHotSpot(glyph));
            break;
        case FileFormat::WindowsCursor:
            file = WriteWindowsCursor(glyph);
            break;
        case FileFormat::CHeader:
            file = WriteCHeader(glyph, IdentifierFor(output));
            break;
        case FileFormat::NasmSource:
            file = WriteNasmSource(glyph, IdentifierFor(output), inputName);
            break;
        case FileFormat::Xcursor:
            file = WriteXcursor(glyph);
            break;
        case FileFormat::Png:
            file = PointerPng(glyph, options.scale, error);
            if (file.empty()) {
                err << "glyphconv: " << output << ": " << error << "\n";
                return kExitBadInput;
            }
            break;
        case FileFormat::XBitmap: {
            const std::string identifier = IdentifierFor(output);
            const XBitmapPair pair = WriteXBitmapPair(glyph, identifier);
            const std::filesystem::path maskPath =
                std::filesystem::path(output).parent_path() /
                (std::filesystem::path(output).stem().string() + "_mask.xbm");
            return Emit(output, pair.source, out, err) &&
                           Emit(maskPath.string(), pair.mask, out, err)
                       ? kExitSuccess
                       : kExitBadInput;
        }
    }
    return Emit(output, file, out, err) ? kExitSuccess : kExitBadInput;
}

}  // namespace

int RunGlyphconv(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return kExitSuccess;
        }
        if (arg == "--version") {
            out << "glyphconv 1.0.0 (Glyphmonger)\n";
            return kExitSuccess;
        }
    }
    try {
        return Convert(ParseOptions(args), in, out, err);
    } catch (const UsageError& usage) {
        err << "glyphconv: " << usage.message() << "\nTry 'glyphconv --help'.\n";
        return kExitUsage;
    }
}

}  // namespace glyph
