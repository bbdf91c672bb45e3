/* Loads each cursor file named on the command line the way Windows programs do and
 * prints what user32 made of it: the hot spot and the two planes as the DOS mouse
 * driver's words (16 AND rows, then 16 XOR rows, bit 15 the leftmost pixel). */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kMaxSide = 64 };

/* One plane of the cursor, top row first, one pixel per byte (0 or 1). */
typedef struct {
    int width;
    int height;
    unsigned char pixel[2 * kMaxSide][kMaxSide];
} Plane;

/* Reads a bitmap as 32-bit pixels, top-down; a pixel is set where it is not black.
 * Any colour other than black and white is refused: the planes of a two-colour
 * pointer have no other. */
static int ReadBitmap(HBITMAP bitmap, Plane *plane, char *error, size_t errorSize)
{
    BITMAP about;
    BITMAPINFO info;
    DWORD *pixels;
    HDC dc;
    int x, y, rows;
    if (GetObjectW(bitmap, sizeof about, &about) == 0) {
        snprintf(error, errorSize, "GetObject failed (%lu)", GetLastError());
        return 0;
    }
    if (about.bmWidth <= 0 || about.bmWidth > kMaxSide || about.bmHeight <= 0 ||
        about.bmHeight > 2 * kMaxSide) {
        snprintf(error, errorSize, "a bitmap of %ld x %ld", (long)about.bmWidth, (long)about.bmHeight);
        return 0;
    }
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = about.bmWidth;
    info.bmiHeader.biHeight = -about.bmHeight; /* negative: the top row first */
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    pixels = calloc((size_t)about.bmWidth * (size_t)about.bmHeight, sizeof *pixels);
    dc = CreateCompatibleDC(NULL);
    if (pixels == NULL || dc == NULL) {
        snprintf(error, errorSize, "out of memory");
        free(pixels);
        if (dc != NULL) DeleteDC(dc);
        return 0;
    }
    rows = GetDIBits(dc, bitmap, 0, (UINT)about.bmHeight, pixels, &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    if (rows != about.bmHeight) {
        snprintf(error, errorSize, "GetDIBits read %d of %ld rows (%lu)", rows, (long)about.bmHeight,
                 GetLastError());
        free(pixels);
        return 0;
    }
    plane->width = about.bmWidth;
    plane->height = about.bmHeight;
    for (y = 0; y < about.bmHeight; y++) {
        for (x = 0; x < about.bmWidth; x++) {
            DWORD rgb = pixels[y * about.bmWidth + x] & 0xFFFFFFu;
            if (rgb != 0 && rgb != 0xFFFFFFu) {
                snprintf(error, errorSize, "colour %06lx at %d,%d", (unsigned long)rgb, x, y);
                free(pixels);
                return 0;
            }
            plane->pixel[y][x] = rgb != 0;
        }
    }
    free(pixels);
    return 1;
}

/* The 16 words of one plane of side 16 * scale starting at row top: each word is a
 * row, and each of its pixels must cover a whole scale x scale square, as glyphconv
 * writes its larger image. */
static int Words(const Plane *plane, int top, int scale, unsigned words[16], char *error,
                 size_t errorSize)
{
    int row, column, dy, dx;
    for (row = 0; row < 16; row++) {
        words[row] = 0;
        for (column = 0; column < 16; column++) {
            int value = plane->pixel[top + row * scale][column * scale];
            for (dy = 0; dy < scale; dy++) {
                for (dx = 0; dx < scale; dx++) {
                    if (plane->pixel[top + row * scale + dy][column * scale + dx] != value) {
                        snprintf(error, errorSize, "pixel %d,%d of the %d x %d image is not a square",
                                 column, row, 16 * scale, 16 * scale);
                        return 0;
                    }
                }
            }
            if (value) words[row] |= 0x8000u >> column;
        }
    }
    return 1;
}

/* Prints one line for the cursor: "LABEL SIZE hot X Y and W... xor W...", or
 * "LABEL failed: WHY". */
static void Describe(const char *loader, HCURSOR cursor)
{
    ICONINFO about;
    static Plane mask, color;
    unsigned andWords[16], xorWords[16];
    char error[160] = "";
    int side, scale, ok = 0, i;
    if (cursor == NULL) {
        printf("%s failed: no cursor (%lu)\n", loader, GetLastError());
        return;
    }
    if (!GetIconInfo(cursor, &about)) {
        printf("%s failed: GetIconInfo (%lu)\n", loader, GetLastError());
        return;
    }
    if (ReadBitmap(about.hbmMask, &mask, error, sizeof error)) {
        side = mask.width;
        scale = side / 16;
        if (side % 16 != 0 || scale < 1) {
            snprintf(error, sizeof error, "an image %d pixels wide", side);
        } else if (about.hbmColor == NULL) {
            /* Monochrome: the mask is twice as high, AND above XOR. */
            if (mask.height != 2 * side) {
                snprintf(error, sizeof error, "a monochrome mask %d x %d", mask.width, mask.height);
            } else {
                ok = Words(&mask, 0, scale, andWords, error, sizeof error) &&
                     Words(&mask, side, scale, xorWords, error, sizeof error);
            }
        } else if (ReadBitmap(about.hbmColor, &color, error, sizeof error)) {
            if (mask.height != side || color.width != side || color.height != side) {
                snprintf(error, sizeof error, "a mask %d x %d and colours %d x %d", mask.width,
                         mask.height, color.width, color.height);
            } else {
                ok = Words(&mask, 0, scale, andWords, error, sizeof error) &&
                     Words(&color, 0, scale, xorWords, error, sizeof error);
            }
        }
    }
    if (ok) {
        printf("%s %d hot %lu %lu and", loader, side, about.xHotspot, about.yHotspot);
        for (i = 0; i < 16; i++) printf(" %04X", andWords[i]);
        printf(" xor");
        for (i = 0; i < 16; i++) printf(" %04X", xorWords[i]);
        printf("\n");
    } else {
        printf("%s failed: %s\n", loader, error);
    }
    DeleteObject(about.hbmMask);
    if (about.hbmColor != NULL) DeleteObject(about.hbmColor);
}

/* user32 has long exported this call, which walks an animated cursor's steps, but
 * declares it in no header: it gives the frame of a step and how long it shows, in
 * 1/60 s. */
typedef HCURSOR(WINAPI *FrameInfoCall)(HCURSOR cursor, DWORD reserved, DWORD step, DWORD *rate,
                                        DWORD *steps);

/* For an animated cursor, one line per step after the loader's line:
 * "PREFIXstep N of COUNT rate R SIZE hot ...". A still cursor has one step and no such
 * lines. Each loader's cursor is walked, as each picks its own image size of every
 * frame. */
static void DescribeSteps(HCURSOR cursor, const char *prefix)
{
    FrameInfoCall frameInfo = (FrameInfoCall)(void (*)(void))GetProcAddress(
        GetModuleHandleW(L"user32.dll"), "GetCursorFrameInfo");
    DWORD rate = 0, steps = 0, step;
    char label[64];
    if (frameInfo == NULL) {
        printf("steps failed: user32 has no GetCursorFrameInfo\n");
        return;
    }
    if (frameInfo(cursor, 0, 0, &rate, &steps) == NULL || steps <= 1) return;
    for (step = 0; step < steps; step++) {
        HCURSOR frame = frameInfo(cursor, 0, step, &rate, &steps);
        snprintf(label, sizeof label, "%sstep %lu of %lu rate %lu", prefix, step + 1, steps,
                 rate);
        /* The frame belongs to the cursor: it is read, not destroyed. */
        Describe(label, frame);
    }
}

int wmain(int argc, wchar_t **argv)
{
    int i;
    if (argc < 2) {
        fprintf(stderr, "usage: cursor_probe FILE...\n");
        return 2;
    }
    for (i = 1; i < argc; i++) {
        HCURSOR fromImage, fromFile;
        printf("file %ls\n", argv[i]);
        fromImage = LoadImageW(NULL, argv[i], IMAGE_CURSOR, 16, 16, LR_LOADFROMFILE);
        Describe("LoadImage", fromImage);
        if (fromImage != NULL) {
            DescribeSteps(fromImage, "image ");
            DestroyCursor(fromImage);
        }
        fromFile = LoadCursorFromFileW(argv[i]);
        Describe("LoadCursorFromFile", fromFile);
        if (fromFile != NULL) {
            DescribeSteps(fromFile, "");
            DestroyCursor(fromFile);
        }
    }
    fflush(stdout);
    return 0;
}
