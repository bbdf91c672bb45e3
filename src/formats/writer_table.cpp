// One row a format glyphconv writes. A writer returns every file it makes, so that an
// X bitmap pair is written as one set.
#include <filesystem>

#include "formats/c_source/allegro_export.h"
#include "formats/c_source/c_header_writer.h"
#include "formats/c_source/sdl_export.h"
#include "formats/classic/classic_pointer_writers.h"
#include "formats/dos_source/asm_export.h"
#include "formats/dos_source/basic_exports.h"
#include "formats/dos_source/dos_program.h"
#include "formats/dos_source/pascal_export.h"
#include "formats/editor/pointer_formats.h"
#include "formats/png/picture_export.h"
#include "formats/windows/windows_cursor_writer.h"
#include "formats/writer_table.h"
#include "formats/x11/x_cursor_writers.h"

namespace glyph {

namespace {

using Files = std::optional<std::vector<OutputFile>>;

Files One(const WriteRequest& request, std::string bytes) {
    return std::vector<OutputFile>{{request.output, std::move(bytes)}};
}

// The editor's formats hold only a hot spot on the image; one a reader brought from
// outside it is written as 1, 1.
PointerImage WithEditorHotSpot(const PointerImage& glyph) {
    PointerImage image = glyph;
    image.hotSpot = EditorHotSpot(glyph);
    return image;
}

Files WriteBinary(const WriteRequest& request, std::string&) {
    return One(request, BinaryFormat(WithEditorHotSpot(request.glyph)));
}

Files WriteHexadecimal(const WriteRequest& request, std::string&) {
    return One(request, HexadecimalFormat(request.glyph));
}

Files WriteBasicData(const WriteRequest& request, std::string&) {
    return One(request, BasicDataFormat(WithEditorHotSpot(request.glyph)));
}

Files WriteCursor(const WriteRequest& request, std::string&) {
    return One(request, WriteWindowsCursor(request.glyph));
}

Files WriteHeader(const WriteRequest& request, std::string&) {
    return One(request, WriteCHeader(request.glyph, IdentifierFor(request.output)));
}

Files WriteNasm(const WriteRequest& request, std::string&) {
    return One(request,
               WriteNasmSource(request.glyph, IdentifierFor(request.output), request.inputName));
}

Files WriteXcursorFile(const WriteRequest& request, std::string&) {
    return One(request, WriteXcursor(request.glyph));
}

Files WritePng(const WriteRequest& request, std::string& error) {
    std::string png = PointerPng(request.glyph, request.scale, error);
    return png.empty() ? std::nullopt : One(request, std::move(png));
}

Files WriteXBitmaps(const WriteRequest& request, std::string& error) {
    if (request.output == "-") {
        error = "an X bitmap is a pair of files and cannot go to standard output";
        return std::nullopt;
    }
    const std::filesystem::path output(request.output);
    const XBitmapPair pair = WriteXBitmapPair(request.glyph, IdentifierFor(request.output));
    // The mask takes the bitmap's own extension, case and all, since that is where the
    // readers (ours and the X tools') look for it: O.XBM goes with O_mask.XBM.
    const std::filesystem::path mask =
        output.parent_path() / (output.stem().string() + "_mask" + output.extension().string());
    return std::vector<OutputFile>{{request.output, pair.source}, {mask.string(), pair.mask}};
}

Files WriteFreeBasicFile(const WriteRequest& request, std::string&) {
    return One(request,
               WriteFreeBasic(request.glyph, IdentifierFor(request.output), request.inputName));
}

Files WritePascalFile(const WriteRequest& request, std::string&) {
    return One(request,
               WritePascalUnit(request.glyph, IdentifierFor(request.output), request.inputName));
}

Files WriteQb64File(const WriteRequest& request, std::string&) {
    return One(request, WriteQb64(request.glyph, IdentifierFor(request.output), request.inputName));
}

Files WriteGwBasicFile(const WriteRequest& request, std::string&) {
    return One(request,
               WriteGwBasic(request.glyph, IdentifierFor(request.output), request.inputName));
}

Files WriteSdlFile(const WriteRequest& request, std::string&) {
    return One(request,
               WriteSdlCursor(request.glyph, IdentifierFor(request.output), request.inputName));
}

Files WriteDosProgramFile(const WriteRequest& request, std::string&) {
    return One(request, WriteDosProgram(request.glyph));
}

Files WriteMacCursorFile(const WriteRequest& request, std::string&) {
    return One(request, WriteMacCursor(request.glyph));
}

Files WriteGemMouseFormFile(const WriteRequest& request, std::string&) {
    return One(request, WriteGemMouseForm(request.glyph));
}

Files WriteAmigaPointerFile(const WriteRequest& request, std::string&) {
    return One(request,
               WriteAmigaPointer(request.glyph, IdentifierFor(request.output), request.inputName));
}

Files WriteAllegroFile(const WriteRequest& request, std::string&) {
    return One(request,
               WriteAllegroSprite(request.glyph, IdentifierFor(request.output), request.inputName));
}

const WriterRow kWriters[] = {
    {FileFormat::Binary, WriteBinary},
    {FileFormat::Hexadecimal, WriteHexadecimal},
    {FileFormat::BasicData, WriteBasicData},
    {FileFormat::WindowsCursor, WriteCursor},
    {FileFormat::CHeader, WriteHeader},
    {FileFormat::NasmSource, WriteNasm},
    {FileFormat::XBitmap, WriteXBitmaps},
    {FileFormat::Xcursor, WriteXcursorFile},
    {FileFormat::Png, WritePng},
    {FileFormat::FreeBasic, WriteFreeBasicFile},
    {FileFormat::Pascal, WritePascalFile},
    {FileFormat::Qb64, WriteQb64File},
    {FileFormat::GwBasic, WriteGwBasicFile},
    {FileFormat::Sdl, WriteSdlFile},
    {FileFormat::DosProgram, WriteDosProgramFile},
    {FileFormat::MacCursor, WriteMacCursorFile},
    {FileFormat::GemMouseForm, WriteGemMouseFormFile},
    {FileFormat::AmigaPointer, WriteAmigaPointerFile},
    {FileFormat::Allegro4, WriteAllegroFile},
};

}  // namespace

HotSpot EditorHotSpot(const PointerImage& glyph) {
    if (glyph.hotSpot.x < 0 || glyph.hotSpot.x > kHotSpotLimit || glyph.hotSpot.y < 0 ||
        glyph.hotSpot.y > kHotSpotLimit) {
        return {};
    }
    return glyph.hotSpot;
}

std::optional<std::vector<OutputFile>> WriteAs(FileFormat format, const WriteRequest& request,
                                               std::string& error) {
    for (const WriterRow& row : kWriters) {
        if (row.format == format) {
            return row.write(request, error);
        }
    }
    error = std::string(FormatName(format)) + " files cannot be written";
    return std::nullopt;
}

}  // namespace glyph
