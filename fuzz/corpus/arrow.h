/* arrow: a 16 x 16 graphics pointer made with Glyphmonger.
 * The 16 screen-mask words (ANDed with the screen), then the 16 cursor-mask
 * words (XORed over it), bit 15 the leftmost pixel. Hand them to the mouse
 * driver's function 9: AX = 9, BX = hot spot x, CX = hot spot y, ES:DX = words. */
#ifndef ARROW_POINTER_H
#define ARROW_POINTER_H

#define ARROW_HOT_X 1
#define ARROW_HOT_Y 1

static unsigned short arrow_shape[32] = {
    0x9FFF, 0x8FFF, 0xA7FF, 0xB3FF, 0xB9FF, 0xBCFF, 0xBE7F, 0xBF3F,
    0xBF9F, 0xBE0F, 0xB6FF, 0xAB7F, 0x9B7F, 0xFDBF, 0xFDBF, 0xFE3F,
    0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80,
    0x3FC0, 0x3E00, 0x3600, 0x2300, 0x0300, 0x0180, 0x0180, 0x0000
};

#endif
