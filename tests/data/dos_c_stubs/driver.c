/* The DOS side of each branch, built with the same macros and stand-in headers as the
 * program: 1 MB of conventional memory, a DPMI host that lends one block of it, and
 * a mouse driver whose function 9 prints what it was handed, the hot spot and the 32
 * words it finds at the real-mode address ES:DX. */
#include <stdio.h>
#include <string.h>

static unsigned char low_memory[1 << 20];

static void function_9(unsigned ax, unsigned bx, unsigned cx, unsigned long address)
{
    int i;
    printf("AX=%u BX=%u CX=%u", ax, bx, cx);
    for (i = 0; i < 32; i++) {
        printf(" %04X", low_memory[address + 2 * i] | low_memory[address + 2 * i + 1] << 8);
    }
    printf("\n");
}

#if defined(__DJGPP__)
#include <dpmi.h>
#include <go32.h>
#include <sys/movedata.h>

/* Not on a paragraph, so that a lost offset part shows. */
unsigned long stub_transfer_buffer = 0x9F3A5ul;

void dosmemput(const void *buffer, size_t length, unsigned long offset)
{
    memcpy(low_memory + offset, buffer, length);
}

int __dpmi_int(int vector, __dpmi_regs *r)
{
    if (vector != 0x33) {
        printf("__dpmi_int: interrupt %x\n", (unsigned)vector);
        return -1;
    }
    function_9(r->x.ax, r->x.bx, r->x.cx, (unsigned long)r->x.es * 16 + r->x.dx);
    return 0;
}

#elif defined(__WATCOMC__) && defined(__386__)
#include <i86.h>

#define LENT_SEGMENT 0x2345u
#define LENT_SELECTOR 0x00A7u

/* The real-mode call structure that INT 31h function 0300h reads: the registers in this order. */
struct RealModeCall {
    unsigned int edi, esi, ebp, reserved, ebx, edx, ecx, eax;
    unsigned short flags, es, ds, fs, gs, ip, cs, sp, ss;
};
static const void *offsets[16];
static int lent;

void segread(struct SREGS *s)
{
    s->cs = 0x016F;
    s->ds = s->es = s->ss = s->fs = s->gs = 0x0177;
}

unsigned int stub_fp_off(const void *pointer)
{
    unsigned int i;
    for (i = 1; i < 16 && offsets[i] != NULL && offsets[i] != pointer; i++) {
    }
    offsets[i] = pointer;
    return i;
}

void *stub_mk_fp(unsigned short selector, unsigned int offset)
{
    if (selector != LENT_SELECTOR || !lent) {
        printf("MK_FP: selector %x was never lent\n", selector);
        return low_memory;
    }
    return low_memory + LENT_SEGMENT * 16ul + offset;
}

void *_fmemcpy(void *s1, const void *s2, size_t length)
{
    return memcpy(s1, s2, length);
}

int int386(int number, const union REGS *in, union REGS *out)
{
    struct SREGS s;
    segread(&s);
    return int386x(number, in, out, &s);
}

int int386x(int number, const union REGS *in, union REGS *out, struct SREGS *s)
{
    const struct RealModeCall *call;
    union REGS result = *in;
    result.x.cflag = 0;
    if (number != 0x31) {
        printf("int386: interrupt %x\n", (unsigned)number);
        result.x.cflag = 1;
    } else if (in->w.ax == 0x0100 && in->w.bx >= 4 && !lent) {
        lent = 1;
        result.w.ax = LENT_SEGMENT;
        result.w.dx = LENT_SELECTOR;
    } else if (in->w.ax == 0x0300 && in->h.bl == 0x33 && in->h.bh == 0 && in->w.cx == 0 &&
               s->es == 0x0177 && s->ds == 0x0177 && in->x.edi < 16 && offsets[in->x.edi]) {
        call = (const struct RealModeCall *)offsets[in->x.edi];
        if (call->ss != 0 || call->sp != 0) {
            printf("0300h: a stack of its own at %x:%x\n", call->ss, call->sp);
        }
        function_9(call->eax, call->ebx, call->ecx, (unsigned long)call->es * 16 + call->edx);
    } else if (in->w.ax == 0x0101 && in->w.dx == LENT_SELECTOR && lent) {
        lent = 0;
        printf("freed\n");
    } else {
        printf("int 31h: function %04x refused\n", in->w.ax);
        result.x.cflag = 1;
    }
    *out = result;
    return (int)result.x.eax;
}

#else
#include <dos.h>

static void far *handed;

void segread(struct SREGS *s)
{
    s->cs = 0x1000;
    s->ds = s->ss = s->es = 0x1111;
}

unsigned int stub_fp_seg(void far **pointer)
{
    handed = *pointer;
    return 0x1000;
}

unsigned int stub_fp_off(void far **pointer)
{
    handed = *pointer;
    return 0x0100;
}

int int86x(int number, union REGS *in, union REGS *out, struct SREGS *s)
{
    *out = *in;
    if (number != 0x33 || s->es != 0x1000 || in->x.dx != 0x0100 || s->ds != 0x1111) {
        printf("int86x: interrupt %x, ES:DX %x:%x, DS %x\n", (unsigned)number, s->es, in->x.dx,
               s->ds);
        return 0;
    }
    /* The array itself is at ES:DX: the driver reads it where it lies. */
    memcpy(low_memory + 0x10100, handed, 64);
    function_9(in->x.ax, in->x.bx, in->x.cx, 0x10100);
    return 0;
}
#endif
