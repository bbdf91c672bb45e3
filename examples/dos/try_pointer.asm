; try_pointer.asm: the program that `glyphconv --to com` writes, a pointer's quickest
; try on DOS. glyphconv holds this program already assembled and appends the pointer
; to it, so nobody needs an assembler; the project's tests assemble this source and
; check that it is byte for byte what glyphconv writes:
;
;     glyphconv --to asm CURSOR.BIN pointer.inc
;     nasm -f bin -o TRY.COM try_pointer.asm
;
; It switches to the 640 x 480 16-colour mode, paints the screen in one-pixel stripes
; of all 16 colours so that every pen shows over every colour, hands the shape to the
; mouse driver, puts the pointer in the middle and shows it; the driver moves it with
; the mouse. Esc resets the driver, returns to text mode and ends.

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

        ; The hot spot is read from the end of the file, not built in, so that the
        ; program's bytes are the same for every pointer.
        mov     ax, 9                   ; function 9: set the graphics pointer
        mov     bx, [hot_spot]
        mov     cx, [hot_spot + 2]
        mov     dx, pointer_shape       ; ES:DX, and in a .COM file ES is already ours
        int     MOUSE
        mov     ax, 4                   ; function 4: the middle of the screen
        mov     cx, 320
        mov     dx, 240
        int     MOUSE
        mov     ax, 1                   ; function 1: show the pointer
        int     MOUSE

wait_key:
        xor     ah, ah                  ; wait for a key; AL is its character
        int     KEYBOARD
        cmp     al, ESC_KEY
        jne     wait_key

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

no_driver_text:
        db      "No mouse driver.", 13, 10, "$"

; The pointer: its 32 words, then its hot spot. glyphconv writes these 68 bytes.
%include "pointer.inc"
hot_spot:
        dw      POINTER_HOT_X, POINTER_HOT_Y
