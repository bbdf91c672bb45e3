#!/bin/sh
# Prints the Debian mirror this machine's apt uses, which is the one known to be
# reachable from here, or Debian's own address where apt names none.
{ sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null
  sed -n 's/^deb  *\(\[[^]]*\]  *\)\{0,1\}\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null
} | tr ' ' '\n' | grep -E '^https?://' | grep -v -- '-security' | head -n 1 | grep . ||
    echo http://deb.debian.org/debian
