// Pointers as programs keep them in their own source, read as listings: two C lists of
// 16 words (the screen mask, then the cursor mask, as emulators and DOS programs keep
// their default pointer), a GEM mouse form as a C initializer, and Amiga sprites with
// padding or without SetPointer named. Each is read, and a warning says how.
#include <gtest/gtest.h>

#include <cstdio>

#include "formats/inverted_stand_ins.h"
#include "formats/pointer_readers.h"
#include "formats/registry.h"
#include "formats/writer_table.h"
#include "test_support.h"

namespace glyph {
namespace {

using testing::DefaultImage;

std::string Words(const std::vector<uint32_t>& words) {
    std::string text;
    for (const uint32_t word : words) {
        std::array<char, 12> number{};
        std::snprintf(number.data(), number.size(), "0x%04X", word);
        text += (text.empty() ? "" : ", ") + std::string(number.data());
    }
    return text;
}

std::vector<uint32_t> MaskWords(const PointerImage& image, int from, int to) {
    std::vector<uint32_t> words;
    for (int row = from; row <= to; ++row) {
        words.push_back(image.MaskRow(row));
    }
    return words;
}

TEST(KeptPointerListings, ReadAndSayHow) {
    // A listing holds no hot spot, and is read with 1, 1.
    PointerImage arrow = DefaultImage();
    arrow.hotSpot = HotSpot{};
    PointerImage plain = WithoutInverted(arrow, InvertPolicy::Black)->image;
    plain.hotSpot = {4, 6};
    std::string error;
    const std::string form = *WrittenBytes(FileFormat::GemMouseForm, plain, error);
    std::vector<uint32_t> formWords;
    for (size_t at = 0; at < form.size(); at += 2) {
        formWords.push_back(static_cast<uint32_t>(static_cast<uint8_t>(form[at])) << 8 |
                            static_cast<uint8_t>(form[at + 1]));
    }
    std::string amiga = *WrittenBytes(FileFormat::AmigaPointer, plain, error);
    const size_t close = amiga.rfind('}');
    std::string padded = amiga;
    padded.replace(close, 1, ", 0x0000, 0x0000\n}");
    padded.replace(padded.find("[36]"), 4, "[38]");
    std::string unnamed;
    for (size_t line = 0; line < amiga.size();) {
        const size_t end = amiga.find('\n', line);
        const std::string text = amiga.substr(line, end - line + 1);
        unnamed += text.find("SetPointer") == std::string::npos ? text : " *\n";
        line = end + 1;
    }
    struct Case {
        const char* name;
        std::string text;
        PointerImage want;
        std::string warning;  // the first warning, said of the file "f"
    };
    const Case cases[] = {
        {"two C lists of 16 words",
         "/* the driver's default */\nstatic unsigned short screen[16] = {" +
             Words(MaskWords(arrow, 1, 16)) + "};\nstatic unsigned short cursor[16] = {" +
             Words(MaskWords(arrow, 17, 32)) + "};\n",
         arrow, "f: two lists of 16 words; read as the one listing of 32 they make"},
        {"a GEM mouse form as a C initializer",
         "/* the busy bee */\nMFORM bee = {" + Words(formWords) + "};\n", plain,
         "f: 37 words read as a GEM mouse form (hot spot, planes, colours, 16 mask and 16 data "
         "words)"},
        {"an Amiga sprite of 38 words", padded, plain,
         "f: an Amiga sprite of 38 words; its last two, both zero, taken as padding"},
        {"an Amiga sprite that does not name SetPointer", unnamed, plain, ""},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadPointerBytes(c.text, "f", "f", std::nullopt, {}, std::nullopt);
        ASSERT_TRUE(read.image) << c.name << ": " << read.error;
        EXPECT_EQ(*read.image, c.want) << c.name;
        if (!c.warning.empty()) {
            ASSERT_FALSE(read.warnings.empty()) << c.name;
            EXPECT_EQ(read.warnings.front().text, c.warning) << c.name;
        }
    }
}

}  // namespace
}  // namespace glyph
