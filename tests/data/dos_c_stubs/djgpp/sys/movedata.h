/* DJGPP <sys/movedata.h>: dosmemput copies into conventional memory. */
#ifndef STUB_MOVEDATA_H
#define STUB_MOVEDATA_H
#include <stddef.h>
void dosmemput(const void *_buffer, size_t _length, unsigned long _offset);
#endif
