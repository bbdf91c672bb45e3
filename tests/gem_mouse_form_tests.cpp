// The Atari GEM mouse form against a decoder written from the VDI's description of
// vsc_form: 37 big-endian words (hot spot x and y, planes, the mask's colour, the
// data's colour, 16 mask words, 16 data words); a pixel is the data's colour where its
// data bit is set, else the mask's colour where its mask bit is set, else the screen.
// The desktop's colour 0 is white and 1 black.
#include <gtest/gtest.h>

#include "formats/inverted_stand_ins.h"
#include "formats/pointer_readers.h"
#include "formats/writer_table.h"
#include "test_support.h"

namespace glyph {
namespace {

using testing::FourPenShapes;

uint32_t Word(const std::string& bytes, int index) {
    const auto byte = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at]));
    };
    return byte(2 * static_cast<size_t>(index)) << 8 | byte(2 * static_cast<size_t>(index) + 1);
}

// What the VDI shows at each pixel: 'w' colour 0, 'b' colour 1, '.' the screen.
std::string Shown(const std::string& form) {
    const char colour[] = {'w', 'b'};
    std::string pixels;
    for (int y = 0; y < 16; ++y) {
        const uint32_t mask = Word(form, 5 + y);
        const uint32_t data = Word(form, 21 + y);
        for (int x = 0; x < 16; ++x) {
            const uint32_t bit = 0x8000u >> x;
            pixels += (data & bit)   ? colour[Word(form, 4) & 1]
                      : (mask & bit) ? colour[Word(form, 3) & 1]
                                     : '.';
        }
    }
    return pixels;
}

std::string PenLetters(const PointerImage& image) {
    std::string pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Pen pen = image.At(x, y);
            pixels += pen == Pen::White ? 'w' : pen == Pen::Black ? 'b' : '.';
        }
    }
    return pixels;
}

TEST(GemMouseForm, ShowsEveryPenAsTheVdiDrawsIt) {
    for (const PointerImage& shape : FourPenShapes()) {
        PointerImage image = WithoutInverted(shape, InvertPolicy::Black)->image;
        image.hotSpot = {3, 12};
        std::string error;
        const std::optional<std::string> form =
            WrittenBytes(FileFormat::GemMouseForm, image, error);
        ASSERT_TRUE(form) << error;
        ASSERT_EQ(form->size(), 74u);
        EXPECT_EQ(Word(*form, 0), 3u);
        EXPECT_EQ(Word(*form, 1), 12u);
        EXPECT_EQ(Word(*form, 2), 1u);
        EXPECT_EQ(Shown(*form), PenLetters(image));
    }
}

// The reader honours the colours a form names: one that names them the other way
// round (as glyphconv once wrote them) shows, and is read, with its planes swapped.
TEST(GemMouseForm, ReadsTheColoursTheFormNames) {
    const PointerImage image = WithoutInverted(FourPenShapes()[0], InvertPolicy::Black)->image;
    std::string error;
    const std::string form = *WrittenBytes(FileFormat::GemMouseForm, image, error);
    struct Case {
        const char* name;
        char maskColour;
        char dataColour;
        bool read;
    };
    const Case cases[] = {
        {"as written", 0, 1, true},
        {"swapped", 1, 0, true},
        {"both black", 1, 1, true},
        {"a colour with no pen", 0, 5, false},
    };
    for (const Case& c : cases) {
        std::string bytes = form;
        bytes[7] = c.maskColour;
        bytes[9] = c.dataColour;
        const ReadResult read = ReadAs(FileFormat::GemMouseForm, bytes, "a.mfm", {});
        ASSERT_EQ(read.image.has_value(), c.read) << c.name << ": " << read.error;
        if (read.image) {
            EXPECT_EQ(PenLetters(*read.image), Shown(bytes)) << c.name;
        }
    }
}

}  // namespace
}  // namespace glyph
