// The screens of sessions that use none of the keys added later (N, K, V, the drawing
// tools, the frame keys, the clipboard), pixel for pixel as they were before those
// commands existed: each screen's hash was taken then.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>

#include "test_support.h"

namespace glyph {
namespace {

using testing::Harness;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// FNV-1a over every pixel, row by row.
uint64_t ScreenHash(const Harness& h) {
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            hash = (hash ^ h.Pixel(x, y)) * 1099511628211ull;
        }
    }
    return hash;
}

constexpr int kWhiteX = 344;
constexpr int kWhiteY = 150;

struct Case {
    const char* name;
    std::function<void(Harness&)> script;
    int passes;
    uint64_t want;
};

TEST(UnusedKeys, EveryScreenIsAsBeforeTheAddedCommands) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "ONE.BIN", std::string(32 * 18, '1'));
    const Case cases[] = {
        {"the start screen", [](Harness& h) { h.backend.MouseTo(600, 400).Idle(2); }, 2,
         0xf23edf4e89214c9bull},
        {"painting with WHITE, a drag and the readout",
         [](Harness& h) {
             h.backend.Click(MouseButton::Left, kWhiteX, kWhiteY).MouseTo(45, 85);
             h.backend.Press(MouseButton::Left).MouseTo(105, 85).Idle().MouseTo(125, 145);
             h.backend.Release(MouseButton::Left).Idle();
         },
         6, 0x4d4908e38068b257ull},
        {"C, mirror, rotate, shift, undo",
         [](Harness& h) {
             h.backend.Key("c").Click(MouseButton::Left, kWhiteX, kWhiteY).Idle();
             h.backend.Click(MouseButton::Left, 30, 50).Idle().Key("m").Key("o");
             h.backend.ExtendedKey(keys::ScanCode::Right).Key("\x1a").MouseTo(600, 400).Idle();
         },
         9, 0x1f715f4fccf6b21eull},
        {"H waiting for its click", [](Harness& h) { h.backend.MouseTo(100, 100).Key("h"); }, 1,
         0x854c7151c58e6759ull},
        {"a hot spot set and T",
         [](Harness& h) {
             h.backend.Key("h").Click(MouseButton::Left, 150, 70).Idle().Key("t").Idle();
         },
         3, 0x75657ced68018cbbull},
        {"the save dialog's format screen",
         [](Harness& h) { h.backend.MouseTo(600, 400).Key("s"); }, 1, 0x4bdf2761e7af3bcfull},
        {"the save dialog's name screen",
         [](Harness& h) { h.backend.MouseTo(600, 400).Key("s").Key("1").Type("AB"); }, 1,
         0x3d113bf1cc8339faull},
        {"the load picker", [](Harness& h) { h.backend.MouseTo(600, 400).Key("l"); }, 1,
         0xfc065fcb0410ffb5ull},
        {"two clicks far apart paint two cells and nothing between them",
         [](Harness& h) {
             h.backend.Click(MouseButton::Left, kWhiteX, kWhiteY).Idle();
             h.backend.Click(MouseButton::Left, 25, 25).Idle();
             h.backend.Click(MouseButton::Left, 285, 225).MouseTo(600, 400).Idle();
         },
         7, 0xe511d138a6d1020bull},
        {"a failed load's message",
         [](Harness& h) { h.backend.MouseTo(600, 400).Key("l").Key("\r"); }, 1,
         0x183d38d34889714bull},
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
        EXPECT_EQ(ScreenHash(h), c.want) << c.name << std::hex << ": 0x" << ScreenHash(h);
    }
}

}  // namespace
}  // namespace glyph
