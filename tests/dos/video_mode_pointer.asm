; video_mode_pointer.asm: shows a pointer made by glyphconv in one graphics mode, so
; that a test can see how the mouse driver draws it there.
;
; Assembled once per mode, with the mode's number, the number of colours its
; stripes cycle through and the pointer's fragment from glyphconv:
;
;     glyphconv --to asm PENS.BIN pointer.inc
;     nasm -f bin -DVIDEO_MODE=13h -DSTRIPE_COLOURS=256 -o MODE13.COM video_mode_pointer.asm
;
; The program sets the mode, paints the screen in one-pixel stripes (the colour of
; column x is x mod STRIPE_COLOURS) through the BIOS, so that one routine serves
; every mode, hands the shape to the driver and shows it. Each key moves the pointer
; to the next place of the list; Esc resets the driver, returns to text mode and ends.

        cpu     8086
        org     100h

%ifndef VIDEO_MODE
%error "assemble with -DVIDEO_MODE=number"
%endif
%ifndef STRIPE_COLOURS
%error "assemble with -DSTRIPE_COLOURS=number"
%endif

VIDEO           equ     10h
KEYBOARD        equ     16h
MOUSE           equ     33h
DOS             equ     21h
MODE_TEXT       equ     03h
ESC_KEY         equ     1Bh
; The last row of every mode this program is built for: they are all 200 lines high.
LAST_ROW        equ     199

start:
        mov     ax, VIDEO_MODE
        int     VIDEO
        call    paint_stripes

        xor     ax, ax                  ; function 0: reset, after the mode is set, so
        int     MOUSE                   ; that the driver takes the mode's ranges
        test    ax, ax
        jz      no_driver

        mov     ax, 9                   ; function 9: set the graphics pointer
        mov     bx, POINTER_HOT_X
        mov     cx, POINTER_HOT_Y
        mov     dx, pointer_shape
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
        xor     ah, ah
        int     KEYBOARD
        cmp     al, ESC_KEY
        jne     next_place

        xor     ax, ax
        int     MOUSE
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

; The BIOS's write-pixel service, one call a pixel: slow, but the same in every mode,
; and the screen is painted once before the pointer appears.
paint_stripes:
        xor     dx, dx                  ; DX: row
.row:
        xor     cx, cx                  ; CX: column
.column:
        mov     ax, cx
        mov     bx, STRIPE_COLOURS
        push    dx
        xor     dx, dx
        div     bx                      ; DX: column mod STRIPE_COLOURS
        mov     al, dl
        pop     dx
        mov     ah, 0Ch
        xor     bh, bh                  ; BH: page 0
        int     VIDEO
        inc     cx
        cmp     cx, [screen_width]
        jb      .column
        inc     dx
        cmp     dx, LAST_ROW
        jbe     .row
        ret

%if VIDEO_MODE = 06h
screen_width:   dw      640
%else
screen_width:   dw      320
%endif

; The places, in the driver's coordinates, x then y: the middle, the four corners
; (the driver's x runs to 639 in every mode), and two places one driver unit apart,
; which in a 320-wide mode fall on the same screen pixel. Those two are not neighbours
; in the list, so that a test cannot take the picture of one for the other's.
places:
        dw      320, 100
        dw      203, 117
        dw      0, 0
        dw      639, 0
        dw      0, 199
        dw      639, 199
        dw      202, 117
places_end:

no_driver_text:
        db      "No mouse driver.", 13, 10, "$"

%include "pointer.inc"
