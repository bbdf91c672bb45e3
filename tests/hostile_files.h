// Hostile pointer files, built in memory: each is small to describe and costly to read
// carelessly, and the tests, the benchmarks and the measuring tool make them alike.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/little_endian.h"

namespace glyph::hostile {

inline void PutBig32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

inline std::string Deflated(std::string_view raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);
    packed.resize(size);
    return packed;
}

// One PNG chunk with its length and a true CRC, so that a decoder trusts it.
inline std::string PngChunk(std::string_view type, std::string_view data) {
    std::string chunk;
    PutBig32(chunk, static_cast<uint32_t>(data.size()));
    std::string body(type);
    body.append(data);
    chunk += body;
    PutBig32(chunk, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
    return chunk;
}

// The rows of a transparent 8-bit RGBA picture, each behind its filter byte.
inline std::string TransparentRows(int width, int height) {
    return std::string(static_cast<size_t>(height) * (1 + 4 * static_cast<size_t>(width)), '\0');
}

// A PNG of an 8-bit RGBA picture with `ancillary` (whole chunks) between the header and
// the pixels, whose compressed rows are split into IDAT chunks of `perChunk` bytes (0:
// one chunk) behind `emptyIdats` IDAT chunks that hold nothing.
inline std::string PngOf(int width, int height, std::string_view ancillary,
                         std::string_view compressed, size_t perChunk = 0, size_t emptyIdats = 0) {
    std::string header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
    png += ancillary;
    const std::string empty = PngChunk("IDAT", "");
    png.reserve(png.size() + emptyIdats * empty.size() + compressed.size() * 2);
    for (size_t i = 0; i < emptyIdats; ++i) {
        png += empty;
    }
    const size_t step = perChunk == 0 ? compressed.size() : perChunk;
    for (size_t at = 0; at < compressed.size(); at += step) {
        png += PngChunk("IDAT", compressed.substr(at, step));
    }
    return png + PngChunk("IEND", "");
}

inline std::string TransparentPng(int width, int height, std::string_view ancillary = {}) {
    return PngOf(width, height, ancillary, Deflated(TransparentRows(width, height)));
}

// A zlib stream of `raw` in stored blocks behind `emptyBlocks` stored blocks that hold
// nothing: valid, and as slow to inflate as a stream can be made.
inline std::string PaddedDeflate(std::string_view raw, size_t emptyBlocks) {
    std::string stream("\x78\x01", 2);
    stream.reserve(2 + 5 * emptyBlocks + raw.size() + raw.size() / 65535 * 5 + 9);
    for (size_t i = 0; i < emptyBlocks; ++i) {
        stream.append("\x00\x00\x00\xff\xff", 5);
    }
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t count = std::min<size_t>(65535, raw.size() - at);
        stream.push_back(at + count >= raw.size() ? 1 : 0);
        Put16(stream, static_cast<uint32_t>(count));
        Put16(stream, static_cast<uint32_t>(count ^ 0xFFFF));
        stream.append(raw.substr(at, count));
    }
    PutBig32(stream, static_cast<uint32_t>(adler32(1, reinterpret_cast<const Bytef*>(raw.data()),
                                                   static_cast<uInt>(raw.size()))));
    return stream;
}

// A 16 x 16 PNG carrying compressed text chunks up to about `bytes`, each of which
// inflates to 8 MB of nothing.
inline std::string PngOfCompressedText(size_t bytes) {
    const std::string text =
        std::string("Comment\0\0", 9) + Deflated(std::string(8 * 1024 * 1024, ' '));
    const std::string chunk = PngChunk("zTXt", text);
    std::string chunks;
    while (chunks.size() + chunk.size() < bytes) {
        chunks += chunk;
    }
    return TransparentPng(16, 16, chunks);
}

// A Windows icon of `entries` directory entries, each declaring `declared` x `declared`
// and all pointing at the same image.
inline std::string IconOfOneImage(int entries, int declared, std::string_view image) {
    std::string icon;
    Put16(icon, 0);
    Put16(icon, 1);
    Put16(icon, static_cast<uint32_t>(entries));
    const auto offset = static_cast<uint32_t>(6 + 16 * static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        icon.push_back(static_cast<char>(declared & 0xFF));
        icon.push_back(static_cast<char>(declared & 0xFF));
        icon += std::string(2, '\0');
        Put16(icon, 1);
        Put16(icon, 32);
        Put32(icon, static_cast<uint32_t>(image.size()));
        Put32(icon, offset);
    }
    icon += image;
    return icon;
}

// A 16 x 16 1-bit bitmap image of a Windows icon, every pixel BLACK.
inline std::string BlackBitmapImage() {
    std::string image;
    for (uint32_t value : {40u, 16u, 32u}) {
        Put32(image, value);
    }
    Put16(image, 1);
    Put16(image, 1);
    for (int i = 0; i < 6; ++i) {
        Put32(image, 0);
    }
    image += std::string("\0\0\0\0\xff\xff\xff\0", 8);  // black, white
    image += std::string(16 * 4 + 16 * 4, '\0');        // XOR rows, then AND rows
    return image;
}

// A Windows icon of `entries` separate 16 x 16 images, each one of its own.
inline std::string IconOfDistinctImages(int entries) {
    const std::string image = BlackBitmapImage();
    std::string icon;
    Put16(icon, 0);
    Put16(icon, 1);
    Put16(icon, static_cast<uint32_t>(entries));
    const size_t first = 6 + 16 * static_cast<size_t>(entries);
    for (int i = 0; i < entries; ++i) {
        icon += std::string("\x10\x10\0\0", 4);
        Put16(icon, 1);
        Put16(icon, 1);
        Put32(icon, static_cast<uint32_t>(image.size()));
        Put32(icon, static_cast<uint32_t>(first + image.size() * static_cast<size_t>(i)));
    }
    for (int i = 0; i < entries; ++i) {
        icon += image;
    }
    return icon;
}

// An Xcursor file of `count` transparent `size` x `size` images, each of a nominal size
// of its own, so that none is a frame of another.
inline std::string XcursorOfImages(int count, int size) {
    std::string file = "Xcur";
    Put32(file, 16);
    Put32(file, 0x10000);
    Put32(file, static_cast<uint32_t>(count));
    const size_t chunkBytes = 36 + 4 * static_cast<size_t>(size) * static_cast<size_t>(size);
    const size_t first = 16 + 12 * static_cast<size_t>(count);
    for (int i = 0; i < count; ++i) {
        Put32(file, 0xfffd0002);
        Put32(file, static_cast<uint32_t>(i + 1));
        Put32(file, static_cast<uint32_t>(first + chunkBytes * static_cast<size_t>(i)));
    }
    for (int i = 0; i < count; ++i) {
        for (uint32_t value :
             {36u, 0xfffd0002u, static_cast<uint32_t>(i + 1), 1u, static_cast<uint32_t>(size),
              static_cast<uint32_t>(size), 0u, 0u, 0u}) {
            Put32(file, value);
        }
        file += std::string(chunkBytes - 36, '\0');
    }
    return file;
}

// An Xcursor file whose table of contents lists one 16 x 16 image `entries` times.
inline std::string XcursorOfOneImageListed(int entries) {
    std::string file = "Xcur";
    Put32(file, 16);
    Put32(file, 0x10000);
    Put32(file, static_cast<uint32_t>(entries));
    const auto image = static_cast<uint32_t>(16 + 12 * static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        Put32(file, 0xfffd0002);
        Put32(file, 16);
        Put32(file, image);
    }
    for (uint32_t value : {36u, 0xfffd0002u, 16u, 1u, 16u, 16u, 0u, 0u, 0u}) {
        Put32(file, value);
    }
    return file + std::string(16 * 16 * 4, '\0');
}

// An X bitmap that declares `width` x `height` and then lists zero bytes up to about
// `bytes`, more than a pointer has but fewer than it declares.
inline std::string XBitmapDeclaring(int width, int height, size_t bytes) {
    std::string text = "#define big_width " + std::to_string(width) + "\n#define big_height " +
                       std::to_string(height) + "\nstatic char big_bits[] = {\n";
    const std::string_view value = "0x00,";
    text.reserve(bytes + 8);
    while (text.size() + value.size() + 3 < bytes) {
        text += value;
    }
    text += "0};\n";
    return text;
}

// A whole X bitmap of `width` x `height`, every bit clear, its hot spot at 0,0.
inline std::string XBitmapOfZeros(int width, int height) {
    std::string text = "#define big_width " + std::to_string(width) + "\n#define big_height " +
                       std::to_string(height) +
                       "\n#define big_x_hot 0\n#define big_y_hot 0\nstatic char big_bits[] = {\n";
    const size_t values = static_cast<size_t>((width + 7) / 8) * static_cast<size_t>(height);
    for (size_t i = 0; i < values; ++i) {
        text += i + 1 < values ? "0x00," : "0x00};\n";
    }
    return text;
}

// C source of `bytes` semicolons: tokens without end before any list.
inline std::string CSourceOfTokens(size_t bytes) {
    return "#define P_HOT_X 1\n#define P_HOT_Y 1\n" + std::string(bytes, ';');
}

// A 16 x 16 PNG whose text chunk says it holds a gigabyte, and the file ends: a decoder
// that trusts the length reserves it before finding the file short.
inline std::string PngOfCutChunk() {
    std::string header;
    PutBig32(header, 16);
    PutBig32(header, 16);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
    PutBig32(png, 0x4000001F);
    png += "tEXtComment";
    png += std::string(256, 'x');
    return png;
}

// One RIFF chunk: its name, its little-endian length, the data, padded to an even size.
inline std::string RiffChunk(std::string_view id, std::string_view data) {
    std::string bytes(id);
    Put32(bytes, static_cast<uint32_t>(data.size()));
    bytes += data;
    if (data.size() % 2 != 0) {
        bytes.push_back('\0');
    }
    return bytes;
}

// An animated cursor's 36-byte "anih" header: `frames` frames and as many steps, six
// sixtieths of a second each, and the flags (1: the frames are cursor files; 2: the
// steps follow a "seq " chunk).
inline std::string AnimatedCursorHeader(uint32_t frames, uint32_t flags) {
    std::string header;
    for (const uint32_t value : {36u, frames, frames, 0u, 0u, 0u, 0u, 6u, flags}) {
        Put32(header, value);
    }
    return header;
}

// A Windows animated cursor whose frames are `frames` copies of one .cur or .ico file,
// after `emptyChunks` chunks of nothing.
inline std::string AnimatedCursorOf(std::string_view frame, int frames, size_t emptyChunks = 0) {
    const std::string header = AnimatedCursorHeader(static_cast<uint32_t>(frames), 1);
    std::string body = "ACON";
    body.reserve(emptyChunks * 8 + static_cast<size_t>(frames) * (frame.size() + 9) + 64);
    for (size_t i = 0; i < emptyChunks; ++i) {
        body += RiffChunk("junk", "");
    }
    body += RiffChunk("anih", header);
    std::string list = "fram";
    for (int i = 0; i < frames; ++i) {
        list += RiffChunk("icon", frame);
    }
    body += RiffChunk("LIST", list);
    return RiffChunk("RIFF", body);
}

// A piece of text over and over, to about size bytes.
inline std::string Repeated(std::string_view piece, size_t size) {
    std::string text;
    text.reserve(size);
    while (text.size() + piece.size() <= size) {
        text += piece;
    }
    return text;
}

// Every hostile kind at the size that hurts most within the 16 MB input bound, by name;
// made one at a time, since together they would fill memory themselves.
struct HostileKind {
    const char* name;
    std::string (*make)();
};

inline constexpr size_t kNearInputLimit = 16 * 1024 * 1024 - 4096;

inline const std::vector<HostileKind>& HostileKinds() {
    static const std::vector<HostileKind> kinds = {
        {"icon-65535-entries-one-1024-png.ico",
         [] { return IconOfOneImage(65535, 16, TransparentPng(1024, 1024)); }},
        {"icon-1000-entries-one-1024-png.ico",
         [] { return IconOfOneImage(1000, 16, TransparentPng(1024, 1024)); }},
        {"icon-65535-bitmaps.ico", [] { return IconOfDistinctImages(65535); }},
        {"png-compressed-text.png", [] { return PngOfCompressedText(kNearInputLimit); }},
        {"png-1024.png", [] { return TransparentPng(1024, 1024); }},
        {"png-cut-text-chunk.png", [] { return PngOfCutChunk(); }},
        {"png-empty-deflate-blocks.png",
         [] {
             return PngOf(16, 16, {}, PaddedDeflate(TransparentRows(16, 16), kNearInputLimit / 5));
         }},
        {"png-tiny-idat-chunks.png",
         [] {
             return PngOf(16, 16, {}, PaddedDeflate(TransparentRows(16, 16), kNearInputLimit / 22),
                          5);
         }},
        {"png-empty-idat-chunks.png",
         [] {
             return PngOf(16, 16, {}, Deflated(TransparentRows(16, 16)), 0, kNearInputLimit / 12);
         }},
        {"ani-of-icon-1000-entries-one-1024-png.ani",
         [] { return AnimatedCursorOf(IconOfOneImage(1000, 16, TransparentPng(1024, 1024)), 1); }},
        {"ani-empty-chunks.ani", [] { return AnimatedCursorOf({}, 1, kNearInputLimit / 8); }},
        {"ani-many-frames.ani",
         [] {
             return AnimatedCursorOf(IconOfDistinctImages(1),
                                     static_cast<int>(kNearInputLimit / 250));
         }},
        {"xcursor-300000-1x1.xcur", [] { return XcursorOfImages(300000, 1); }},
        {"xcursor-15000-16x16.xcur", [] { return XcursorOfImages(15000, 16); }},
        {"xcursor-one-image-listed-1398000-times.xcur",
         [] { return XcursorOfOneImageListed(1398000); }},
        {"xbitmap-1024.xbm", [] { return XBitmapOfZeros(1024, 1024); }},
        {"xbitmap-1048576.xbm", [] { return XBitmapDeclaring(1048576, 1048576, kNearInputLimit); }},
        {"c-header-tokens.h", [] { return CSourceOfTokens(kNearInputLimit); }},
        {"binary-one-item.bin", [] { return std::string(kNearInputLimit, '0'); }},
        {"binary-bad-item.bin", [] { return "0" + std::string(kNearInputLimit, 'x'); }},
        {"hexadecimal-long-line.hex", [] { return "&H" + std::string(kNearInputLimit, 'F'); }},
        {"basic-long-line.bas", [] { return "REM" + std::string(kNearInputLimit, ' '); }},
        {"binary-rows.bin", [] { return Repeated("0000000000000000\r\n", kNearInputLimit); }},
        {"listing-data-lines.bas", [] { return Repeated("10 DATA 0\n", kNearInputLimit); }},
        {"listing-dw-lines.asm", [] { return Repeated("dw 0\n", kNearInputLimit); }},
        {"listing-dw-on-one-line.asm", [] { return Repeated("dw ", kNearInputLimit); }},
        {"listing-c-list.h",
         [] { return "/* words */\nunsigned short a[] = {" + Repeated("0, ", kNearInputLimit); }},
    };
    return kinds;
}

}  // namespace glyph::hostile
