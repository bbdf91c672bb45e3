/* Turbo C / Microsoft C <dos.h>: the 16-bit register union, int86x and the far pointer
 * macros. FP_SEG and FP_OFF take the address of their argument, as Microsoft's do,
 * so a header that hands them anything but a far pointer variable does not compile. */
#ifndef STUB_DOS_H
#define STUB_DOS_H
#define far
struct WORDREGS { unsigned int ax, bx, cx, dx, si, di, cflag, flags; };
struct BYTEREGS { unsigned char al, ah, bl, bh, cl, ch, dl, dh; };
union REGS { struct WORDREGS x; struct BYTEREGS h; };
struct SREGS { unsigned int es, cs, ss, ds; };
void segread(struct SREGS *segp);
int int86x(int intno, union REGS *inregs, union REGS *outregs, struct SREGS *segregs);
unsigned int stub_fp_seg(void far **pointer);
unsigned int stub_fp_off(void far **pointer);
#define FP_SEG(fp) stub_fp_seg(&(fp))
#define FP_OFF(fp) stub_fp_off(&(fp))
#endif
