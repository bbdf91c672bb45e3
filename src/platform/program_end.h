// How operations that never return (quit, fatal error, a closed window) end the run.
#pragma once

namespace glyph {

// Thrown by the operations that end the program; caught only at the program's entry,
// which turns it into the exit status. Unwinding instead of calling exit() lets the
// in-process tests run the whole program and read what it left behind.
struct ProgramEnd {
    int exitStatus = 0;
};

// Thrown by a backend when the user closes the window (or the process is asked to
// stop): the entry point then quits as the Q key does, from whatever screen is open.
struct CloseRequested {};

}  // namespace glyph
