/* DJGPP <go32.h>: __tb, the linear address of the transfer buffer below 1 MB. */
#ifndef STUB_GO32_H
#define STUB_GO32_H
extern unsigned long stub_transfer_buffer;
#define __tb stub_transfer_buffer
#endif
