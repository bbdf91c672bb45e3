; pointer.asm: shows a pointer saved by Glyphmonger as the live mouse pointer of DOS.
;
; The pointer's words come in at build time, from a fragment that glyphconv writes
; out of any of the editor's files:
;
;     glyphconv CURSOR.BIN pointer.inc
;     nasm -f bin -o POINTER.COM pointer.asm
;
; The fragment defines POINTER_HOT_X, POINTER_HOT_Y and the 32 words at
; pointer_shape. The program switches to the 640 x 480 16-colour mode, paints
; the screen in one-pixel stripes of all 16 colours so that every pen of the
; pointer shows over every colour, hands the shape to the mouse driver and shows
; it. Each key moves the pointer to the next place of a list, the middle and the
; four corners among them; Esc resets the driver, returns to text mode and ends.

        cpu     8086
        org     100h

VIDEO           equ     10h             ; BIOS video services
KEYBOARD        equ     16h             ; BIOS keyboard services
MOUSE           equ     33h             ; the mouse driver
DOS             equ     21h
MODE_640X480    equ     12h
MODE_TEXT       equ     03h
ESC_KEY         equ     1Bh

start:
        mov     ax, MODE_640X480
        int     VIDEO
        call    paint_stripes

        xor     ax, ax                  ; function 0: reset; AX = 0 means no driver
        int     MOUSE
        test    ax, ax
        jz      no_driver

        mov     ax, 9                   ; function 9: set the graphics pointer
        mov     bx, POINTER_HOT_X
        mov     cx, POINTER_HOT_Y
        mov     dx, pointer_shape       ; ES:DX, and in a .COM file ES is already ours
        int     MOUSE
        mov     ax, 1                   ; function 1: show the pointer
        int     MOUSE

        mov     si, places
next_place:
        mov     ax, 4                   ; function 4: put the pointer at CX, DX
        mov     cx, [si]
        mov     dx, [si + 2]
        int     MOUSE
        add     si, 4
        cmp     si, places_end
        jb      wait_key
        mov     si, places
wait_key:
        xor     ah, ah                  ; wait for a key; AL is its character
        int     KEYBOARD
        cmp     al, ESC_KEY
        jne     next_place

        xor     ax, ax                  ; the reset hides the pointer and gives the
        int     MOUSE                   ; driver its own shape back
        mov     ax, MODE_TEXT
        int     VIDEO
        mov     ax, 4C00h
        int     DOS

no_driver:
        mov     ax, MODE_TEXT
        int     VIDEO
        mov     dx, no_driver_text
        mov     ah, 9
        int     DOS
        mov     ax, 4C01h
        int     DOS

; In this mode each of the four colour planes holds one bit of every pixel's colour,
; eight pixels to a byte, the leftmost in bit 7. With the colour of column x being
; x mod 16, every plane repeats one 16-pixel word across the whole screen, so four
; string stores paint it: the sequencer's map mask picks the plane they land in.
paint_stripes:
        push    es
        mov     ax, 0A000h
        mov     es, ax
        mov     bx, plane_words
        mov     ah, 1                   ; the map mask bit of plane 0
.plane:
        mov     dx, 3C4h                ; sequencer index 2: map mask
        mov     al, 2
        out     dx, ax
        push    ax
        mov     ax, [bx]
        xor     di, di
        mov     cx, 640 / 16 * 480      ; words in one plane
        rep     stosw
        pop     ax
        add     bx, 2
        shl     ah, 1
        cmp     ah, 10h
        jb      .plane
        mov     ax, 0F02h               ; all four planes again, as the BIOS left them
        out     dx, ax
        pop     es
        ret

; Bit p of the colours 0-15, for pixels 0-7 (the first byte) and 8-15 (the second).
plane_words:
        dw      5555h, 3333h, 0F0Fh, 0FF00h

; The places the pointer visits, x then y: the middle, where the image covers a
; stripe of every colour, the four corners, where the driver clips the image at the
; screen's edges, and a place that is no multiple of 16 on either axis.
places:
        dw      320, 240
        dw      0, 0
        dw      639, 0
        dw      0, 479
        dw      639, 479
        dw      203, 117
places_end:

no_driver_text:
        db      "No mouse driver.", 13, 10, "$"

%include "pointer.inc"
