// Shared test fixtures.
#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "editor/program.h"
#include "formats/editor/row_encoding.h"

namespace glyph::testing {

// Builds the editor on a headless backend for the tests and reads back what it drew, called and
// wrote. A Harness joins backend, machine and session; a test then either calls Run for the whole
// program, or StartEditor followed by RunPasses to look at the state between passes. Screen
// readers work on the finished pixels or text cells, with rows and columns counted from 1 and
// pixels from 0. The rest makes images and temporary files that do not depend on a harness. The
// font is shared by all harnesses of a test binary.
const Font& SystemFont() {
    // Loaded once per test binary and never changed afterwards.
    static const Font font = [] {
        FontLoad load = LoadConsoleFont();
        if (!load.font) {
            // ADD_FAILURE records the failure and goes on, so an empty font is returned to
            // complete the static. The load is not tried again, and only the test that asked first
            // reports the error.
            ADD_FAILURE() << load.error;
            return Font{};
        }
        return *load.font;
    }();
    return font;
}

namespace {

// The harness's tests read the driver's calls, so its machine always records them.
MachineOptions Recording(MachineOptions options) {
    // Overrides whatever the caller chose, because CountDriverCalls would find an empty log
    // without it. The options are a copy, so the caller's own stay as they were.
    options.recordDriverCalls = true;
    return options;
}

}  // namespace

// The machine is built on the backend and the session on the machine's display and mouse, so the
// members must be declared in the order backend, machine, session. The font is a reference to a
// static and outlives every harness.
Harness::Harness(MachineOptions options)
    : machine(backend, SystemFont(), Recording(options)),
      session(machine.display, machine.mouse, &backend) {}

int Harness::Run() {
    return RunGlyphmonger(session);
}

// Graphics mode has to come first, since the other two steps work on the graphics screen. No pass
// of the main loop is run here; that is left to RunPasses.
void Harness::StartEditor() {
    machine.display.EnterGraphicsMode();
    InitMouseAndShape(session);
    DrawEditorScreen(session);
}

void Harness::RunPasses(int passes) {
    for (int i = 0; i < passes; ++i) {
        RunOnePass(session);
    }
}

// Goes row by row from the top, so pixel (x, y) is at index y * kScreenWidth + x, and two screens
// can be compared as plain vectors.
std::vector<uint8_t> Harness::ScreenPixels() const {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            pixels.push_back(Pixel(x, y));
        }
    }
    return pixels;
}

// Text running past the end of the row is cut short there, so the result can be shorter than
// length. A column beyond the row's end makes substr throw.
std::string Harness::Text(int row, int column, int length) const {
    return machine.screen.RowText(row).substr(static_cast<size_t>(column - 1),
                                              static_cast<size_t>(length));
}

// Returns the first pixel in the cell that is not 0, from the top left. Row 2, column 3 covers y
// 16 to 31 and x 16 to 23. This works because printed cells have background 0; a blank cell gives
// -1.
int Harness::TextColourAt(int row, int column) const {
    for (int y = (row - 1) * 16; y < row * 16; ++y) {
        for (int x = (column - 1) * 8; x < column * 8; ++x) {
            if (Pixel(x, y) != 0) {
                return Pixel(x, y);
            }
        }
    }
    return -1;
}

int Harness::CountDriverCalls(int function) const {
    int count = 0;
    for (const DriverCall& call : machine.driver.CallLog()) {
        count += call.function == function ? 1 : 0;
    }
    return count;
}

TemporaryDirectory::TemporaryDirectory() {
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
    // string, and it holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "glyphmonger-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory from " + pattern + ": " +
                                 std::strerror(errno));
    }
    // Reached only when the directory exists. If the constructor throws, the destructor does not
    // run, so nothing is ever removed by a name that was not made here.
    path_ = pattern;
}

DirectoryHarness::DirectoryHarness() {
    h.session.directory = dir.path();
    h.backend.MouseTo(600, 400);
}

std::vector<std::string> Names(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order, so without the sort a comparison
    // with a list of names could fail by chance.
    std::sort(names.begin(), names.end());
    return names;
}

PointerImage DefaultImage() {
    return PointerImage::DefaultArrow();
}

PointerImage ImageOfRows(std::span<const std::string_view> rows, HotSpot hotSpot) {
    // A wrong number of rows is reported but does not stop the helper. The loop below is bounded
    // by both counts, so it neither reads past the given rows nor sets a mask row beyond the last.
    EXPECT_EQ(rows.size(), static_cast<size_t>(kMaskRowCount));
    PointerImage image;
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kMaskRowCount); ++i) {
        const std::optional<uint16_t> bits = MaskRowBits(rows[i]);
        EXPECT_TRUE(bits.has_value()) << "row " << i + 1 << ": " << rows[i];
        // Mask rows are counted from 1. A row that cannot be read has been reported just above and
        // is set to 0, so the image is still complete.
        image.SetMaskRow(static_cast<int>(i) + 1, bits.value_or(0));
    }
    image.hotSpot = hotSpot;
    return image;
}

PointerImage WithHotSpot(PointerImage image, HotSpot hotSpot) {
    image.hotSpot = hotSpot;
    return image;
}

std::vector<PointerImage> FourPenShapes() {
    std::vector<PointerImage> shapes = {DefaultImage(), PointerImage::Blank()};
    PointerImage stripes = PointerImage::Blank();
    PointerImage diagonal = PointerImage::Blank();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The pens repeat every four pixels along a row and shift by one from row to row: (0,
            // 0) is 0, (1, 0) is 11, (2, 0) is 12, (3, 0) is 15 and (4, 0) is 0 again.
            stripes.Set(
                x, y,
                static_cast<Pen>(std::array{0, 11, 12, 15}[static_cast<size_t>((x + y) % 4)]));
            // The diagonals never share a pixel, as that would need 2x = 15. They are tested
            // before the left and bottom edges, so the corners belong to them: (0, 15) is white,
            // not black.
            if (x == y) {
                diagonal.Set(x, y, Pen::Inverted);
            } else if (x == 15 - y) {
                diagonal.Set(x, y, Pen::White);
            } else if (x == 0 || y == 15) {
                diagonal.Set(x, y, Pen::Black);
            }
        }
    }
    diagonal.hotSpot = {7, 3};
    shapes.push_back(stripes);
    shapes.push_back(diagonal);
    return shapes;
}

PointerImage SolidImage(Pen pen) {
    PointerImage image;
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) {
            image.Set(x, y, pen);
        }
    }
    return image;
}

std::string RowText(const PointerImage& image, int i) {
    return MaskRowText(image.MaskRow(i));
}

// The column must be 1 to 16, because the index is not checked.
char MaskCharacter(const PointerImage& image, int row, int column) {
    return RowText(image, row)[static_cast<size_t>(column - 1)];
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so errors go into this variable and are dropped. A link that
    // leads nowhere, for instance, is passed over.
    std::error_code ignored;
    // Read-only files and directories made by a test must not outlive it.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        // The rights are added before the iterator moves on, so a closed directory is opened up
        // before its contents are visited.
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

// Reads bytes without line-end translation. A file that is missing gives an empty string, the same
// as an empty file, so a test that must tell them apart has to check that it exists.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces a file that is already there and writes the bytes unchanged. The parent directory must
// exist, as opening a stream does not create it.
void WriteWholeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

}  // namespace glyph::testing
