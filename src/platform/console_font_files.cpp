// The console font files. They are gzip-compressed on Debian, so zlib opens them
// directly.
#include <zlib.h>

#include "platform/font.h"

namespace glyph {

std::vector<std::string> StandardFontPaths() {
    // The copy installed with the editor comes first; the system's console fonts are
    // there for a build that runs where it was built.
    return {GLYPH_INSTALLED_FONT, "/usr/share/consolefonts/default8x16.psf.gz",
            "/usr/share/consolefonts/Lat15-VGA16.psf.gz"};
}

namespace {

std::optional<std::vector<uint8_t>> ReadGzipFile(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 8192> buffer{};
    int got = 0;
    while ((got = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + got);
    }
    // gzread gives 0 at the end and a negative value on an error; bytes read before an error are
    // dropped rather than parsed as a cut font.
    const bool failed = got < 0;
    gzclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

FontLoad LoadConsoleFont(const std::vector<std::string>& paths) {
    std::string reasons;
    for (const std::string& path : paths) {
        std::optional<std::vector<uint8_t>> bytes = ReadGzipFile(path);
        // A file that cannot be read is passed over silently; only one that fails to parse adds
        // its reason to the message.
        if (!bytes) {
            continue;
        }
        std::string error;
        std::optional<Font> font = ParsePsfFont(*bytes, error);
        if (font) {
            return {font, {}};
        }
        reasons += "; " + path + ": " + error;
    }
    std::string message =
        "glyphmonger: no 8x16 VGA console font found (install the Debian package console-data "
        "or console-setup-linux)";
    return {std::nullopt, message + reasons};
}

}  // namespace glyph
