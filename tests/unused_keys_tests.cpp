// The screens of sessions that use none of the keys added later (N, K, V, the drawing
// tools, the frame keys, the clipboard), pixel for pixel as they were before those
// commands existed. Each screen was recorded in tests/data/screens/ (its palette
// indices, row by row, gzip-packed) from a build whose screens still had the hashes
// taken before those commands; a screen that differs says where, and is written beside
// the build for a look.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor_harness.h"

namespace glyph {
namespace {

using testing::Harness;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// The point the painting scripts click before they touch the grid.
constexpr int kWhiteX = 344;
constexpr int kWhiteY = 150;

struct Case {
    const char* name;
    std::function<void(Harness&)> script;
    int passes;
    const char* file;  // in tests/data/screens/, without ".screen.gz"
};

std::string ScreenFile(const std::string& name) {
    return std::string(GLYPH_SOURCE_DIR) + "/tests/data/screens/" + name + ".screen.gz";
}

std::optional<std::vector<uint8_t>> ReadScreen(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(kScreenWidth) * kScreenHeight);
    const int got = gzread(file, pixels.data(), static_cast<unsigned>(pixels.size()));
    gzclose(file);
    if (got != static_cast<int>(pixels.size())) {
        return std::nullopt;
    }
    return pixels;
}

bool WriteScreen(const std::string& path, const std::vector<uint8_t>& pixels) {
    gzFile file = gzopen(path.c_str(), "wb9");
    if (file == nullptr) {
        return false;
    }
    const int put = gzwrite(file, pixels.data(), static_cast<unsigned>(pixels.size()));
    return gzclose(file) == Z_OK && put == static_cast<int>(pixels.size());
}

// Where two screens differ: the first pixel in reading order, how many, and the box
// around them all; empty when they are the same.
std::string Difference(const std::vector<uint8_t>& want, const std::vector<uint8_t>& got) {
    int count = 0;
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
    std::string first;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x);
            if (want[at] == got[at]) {
                continue;
            }
            if (count++ == 0) {
                first = "pixel " + std::to_string(x) + "," + std::to_string(y) + " is colour " +
                        std::to_string(got[at]) + ", not " + std::to_string(want[at]);
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (count == 0) {
        return {};
    }
    return first + "; " + std::to_string(count) + " pixels differ, within x " +
           std::to_string(left) + "-" + std::to_string(right) + ", y " + std::to_string(top) + "-" +
           std::to_string(bottom);
}

TEST(UnusedKeys, EveryScreenIsAsBeforeTheAddedCommands) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "ONE.BIN", std::string(32 * 18, '1'));
    const Case cases[] = {
        {"the start screen", [](Harness& h) { h.backend.MouseTo(600, 400).Idle(2); }, 2, "start"},
        {"painting with WHITE, a drag and the readout",
         [](Harness& h) {
             h.backend.Click(MouseButton::Left, kWhiteX, kWhiteY).MouseTo(45, 85);
             h.backend.Press(MouseButton::Left).MouseTo(105, 85).Idle().MouseTo(125, 145);
             h.backend.Release(MouseButton::Left).Idle();
         },
         6, "painting"},
        {"C, mirror, rotate, shift, undo",
         [](Harness& h) {
             h.backend.Key("c").Click(MouseButton::Left, kWhiteX, kWhiteY).Idle();
             h.backend.Click(MouseButton::Left, 30, 50).Idle().Key("m").Key("o");
             h.backend.ExtendedKey(keys::ScanCode::Right).Key("\x1a").MouseTo(600, 400).Idle();
         },
         9, "transforms"},
        {"H waiting for its click", [](Harness& h) { h.backend.MouseTo(100, 100).Key("h"); }, 1,
         "hot_spot_wait"},
        {"a hot spot set and T",
         [](Harness& h) {
             h.backend.Key("h").Click(MouseButton::Left, 150, 70).Idle().Key("t").Idle();
         },
         3, "hot_spot_try"},
        {"the save dialog's format screen",
         [](Harness& h) { h.backend.MouseTo(600, 400).Key("s"); }, 1, "save_format"},
        {"the save dialog's name screen",
         [](Harness& h) { h.backend.MouseTo(600, 400).Key("s").Key("1").Type("AB"); }, 1,
         "save_name"},
        {"the load picker", [](Harness& h) { h.backend.MouseTo(600, 400).Key("l"); }, 1,
         "load_picker"},
        {"two clicks far apart paint two cells and nothing between them",
         [](Harness& h) {
             h.backend.Click(MouseButton::Left, kWhiteX, kWhiteY).Idle();
             h.backend.Click(MouseButton::Left, 25, 25).Idle();
             h.backend.Click(MouseButton::Left, 285, 225).MouseTo(600, 400).Idle();
         },
         7, "two_clicks_far_apart"},
        {"a failed load's message",
         [](Harness& h) { h.backend.MouseTo(600, 400).Key("l").Key("\r"); }, 1, "load_failed"},
    };
    for (const Case& c : cases) {
        Harness h;
        h.session.directory = dir.path();
        c.script(h);
        h.StartEditor();
        try {
            h.RunPasses(c.passes);
        } catch (const CloseRequested&) {
            // The script ended in a wait of a dialog: its screen is what is compared.
        }
        const std::vector<uint8_t> shown = h.ScreenPixels();
        const std::optional<std::vector<uint8_t>> recorded = ReadScreen(ScreenFile(c.file));
        if (recorded) {
            const std::string difference = Difference(*recorded, shown);
            if (difference.empty()) {
                continue;
            }
            ADD_FAILURE() << c.name << ": " << difference;
        } else {
            ADD_FAILURE() << c.name << ": no screen recorded in " << ScreenFile(c.file);
        }
        const std::string written = std::string(c.file) + ".screen.gz";
        if (WriteScreen(written, shown)) {
            std::fprintf(stderr, "the screen shown is in %s (build folder)\n", written.c_str());
        }
    }
}

}  // namespace
}  // namespace glyph
