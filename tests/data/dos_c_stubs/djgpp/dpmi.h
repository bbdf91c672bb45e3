/* DJGPP <dpmi.h>: the real-mode register structure and __dpmi_int. */
#ifndef STUB_DPMI_H
#define STUB_DPMI_H
typedef union {
    struct {
        unsigned short di, di_hi, si, si_hi, bp, bp_hi, res, res_hi, bx, bx_hi, dx, dx_hi,
            cx, cx_hi, ax, ax_hi, flags, es, ds, fs, gs, ip, cs, sp, ss;
    } x;
} __dpmi_regs;
int __dpmi_int(int _vector, __dpmi_regs *_regs);
#endif
