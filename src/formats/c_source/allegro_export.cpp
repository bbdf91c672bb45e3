// The picture is kept as rows of characters, so that it reads as the pointer in the
// source, and drawn with makecol at run time, so one file serves every colour depth.
#include "formats/c_source/allegro_export.h"

namespace glyph {

// Builds the text of a C header in one string, from top to bottom: a usage comment, the include
// guard, the hot-spot macros, the picture table and the function that draws it. The identifier is
// pasted in unchanged as the start of each generated name, so it must itself be a valid C name.
// Nothing is written to disk here; the caller gets the text.
std::string WriteAllegroSprite(const PointerImage& image, const std::string& identifier,
                               const std::string& sourceName) {
    const std::string& id = identifier;
    std::string text;
    text += "/* " + id + ": a 16 x 16 mouse pointer made by glyphconv from " + sourceName + ",\n";
    text += " * for Allegro 4: '#' is black, 'O' white, '.' the sprite's mask colour, which\n";
    text += " * Allegro leaves transparent (magenta, 255, 0, 255, above 8 bits a pixel; so a\n";
    text += " * PNG's --invert keep magenta is transparent here). Allegro cannot invert the\n";
    text += " * screen, so INVERTED pixels went through glyphconv's --invert policy.\n";
    text += " *     set_mouse_sprite(" + id + "_create_sprite());\n";
    text += " *     set_mouse_sprite_focus(" + id + "_hot_x, " + id + "_hot_y);\n";
    text += " * after set_gfx_mode, and destroy_bitmap the sprite once it is no longer set. */\n";
    // The guard carries the identifier, so headers made with different identifiers can be included
    // in one source.
    text += "#ifndef " + id + "_ALLEGRO_SPRITE_H\n";
    text += "#define " + id + "_ALLEGRO_SPRITE_H\n\n";
    text += "#include <allegro.h>\n\n";
    text += "#define " + id + "_hot_x " + std::to_string(image.hotSpot.x) + "\n";
    text += "#define " + id + "_hot_y " + std::to_string(image.hotSpot.y) + "\n\n";
    text += "static const char *const " + id + "_rows[16] = {\n";
    for (int y = 0; y < 16; ++y) {
        std::string row;
        for (int x = 0; x < 16; ++x) {
            const Pen pen = image.At(x, y);
            // Whatever is neither black nor white becomes '.', so an INVERTED pixel left in the
            // image would turn transparent without an error. Black, white, unchanged gives "#O.".
            row.push_back(pen == Pen::Black ? '#' : pen == Pen::White ? 'O' : '.');
        }
        text += "    \"" + row + "\"" + (y == 15 ? "\n" : ",\n");
    }
    text += "};\n\n";
    text += "static BITMAP *" + id + "_create_sprite(void)\n{\n";
    // create_bitmap does not clear its memory, so the loops below must write all 256 pixels, the
    // transparent ones too.
    text += "    BITMAP *sprite = create_bitmap(16, 16);\n";
    text += "    int x, y;\n";
    text += "    if (sprite == NULL) return NULL;\n";
    text += "    for (y = 0; y < 16; y++) {\n";
    text += "        for (x = 0; x < 16; x++) {\n";
    text += "            const char pixel = " + id + "_rows[y][x];\n";
    text += "            putpixel(sprite, x, y, pixel == '#' ? makecol(0, 0, 0)\n";
    text += "                                 : pixel == 'O' ? makecol(255, 255, 255)\n";
    text += "                                 : bitmap_mask_color(sprite));\n";
    text += "        }\n";
    text += "    }\n";
    text += "    return sprite;\n";
    text += "}\n\n#endif\n";
    return text;
}

}  // namespace glyph
