/* Open Watcom 32-bit <i86.h>: the register unions, int386, int386x, segread and the
 * far pointer macros; _fmemcpy, from its <string.h>, is declared here too. */
#ifndef STUB_I86_H
#define STUB_I86_H
#include <stddef.h>
struct DWORDREGS { unsigned int eax, ebx, ecx, edx, esi, edi, cflag; };
struct WORDREGS {
    unsigned short ax, _1, bx, _2, cx, _3, dx, _4, si, _5, di, _6;
    unsigned int cflag;
};
struct BYTEREGS {
    unsigned char al, ah, _1, _2, bl, bh, _3, _4, cl, ch, _5, _6, dl, dh, _7, _8;
};
union REGS { struct DWORDREGS x; struct WORDREGS w; struct BYTEREGS h; };
struct SREGS { unsigned short es, cs, ss, ds, fs, gs; };
int int386(int inter_no, const union REGS *in_regs, union REGS *out_regs);
int int386x(int inter_no, const union REGS *in_regs, union REGS *out_regs,
            struct SREGS *seg_regs);
void segread(struct SREGS *seg_regs);
void *stub_mk_fp(unsigned short selector, unsigned int offset);
unsigned int stub_fp_off(const void *pointer);
#define MK_FP(s, o) stub_mk_fp((s), (o))
#define FP_OFF(p) stub_fp_off(p)
#define FP_SEG(p) ((unsigned short)0x0177)
void *_fmemcpy(void *s1, const void *s2, size_t length);
#endif
