#!/bin/bash
# Builds the Debian package glyphmonger_VERSION_ARCH.deb from a build folder: the
# files `cmake --install` puts under /usr, stripped, with Debian's copyright and
# changelog, and the run-time dependencies dpkg-shlibdeps finds. The VGA font the
# editor draws its text with is console-data's, shipped in the package with its
# copyright, so that the package needs neither console-data nor what that brings in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?usage: make_deb.sh BUILD_DIR OUTPUT_DIR}")
out=$(realpath "${2:?}")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
package=$stage/package

DESTDIR=$package cmake --install "$build" --prefix /usr >"$stage/install.log"
# SDL's backend module is loaded by the program, so its libraries are named below too.
modules=$(find "$package"/usr/lib -name 'glyphmonger-*.so' 2>/dev/null || true)
# shellcheck disable=SC2086
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$package"/usr/bin/* $modules

doc=$package/usr/share/doc/glyphmonger
rm -f "$doc/LICENSE"
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: Glyphmonger"
    echo
    echo "Files: *"
    echo "Copyright: $(sed -n 's/^Copyright (c) //p' "$root/LICENSE")"
    echo "License: Expat"
    sed -n '/^Permission is hereby granted/,$p' "$root/LICENSE" | sed 's/^$/./; s/^/ /'
    echo
    echo "Files: usr/share/glyphmonger/default8x16.psf.gz"
    echo "Copyright: the authors of Debian's console-data (see usr/share/glyphmonger/font-copyright.txt)"
    echo "License: GPL-2"
    echo " On Debian systems, the full text of the GNU General Public License version 2"
    echo " can be found in /usr/share/common-licenses/GPL-2."
} >"$doc/copyright"
{
    echo "glyphmonger ($version) unstable; urgency=medium"
    echo
    echo "  * Glyphmonger $version."
    echo
    echo " -- The Glyphmonger authors <glyphmonger@users.noreply.invalid>  $(date -R -d @"${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}")"
} | gzip -9n >"$doc/changelog.gz"

# dpkg-shlibdeps reads the package's name from a control file in ./debian.
mkdir -p "$stage/source/debian"
printf 'Source: glyphmonger\n\nPackage: glyphmonger\nArchitecture: any\n' >"$stage/source/debian/control"
# shellcheck disable=SC2086
libraries=$(cd "$stage/source" && dpkg-shlibdeps -O "$package"/usr/bin/glyphmonger \
    "$package"/usr/bin/glyphconv $modules 2>"$stage/shlibdeps.log" | sed -n 's/^shlibs:Depends=//p') || {
    cat "$stage/shlibdeps.log"
    exit 1
}

find "$package" -type d -exec chmod 0755 {} +
find "$package" -type f -exec chmod 0644 {} +
chmod 0755 "$package"/usr/bin/*
mkdir -p "$package/DEBIAN"
(cd "$package" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$package/DEBIAN/md5sums"
chmod 0644 "$package/DEBIAN/md5sums"
cat >"$package/DEBIAN/control" <<CONTROL
Package: glyphmonger
Version: $version
Architecture: $arch
Maintainer: The Glyphmonger authors <glyphmonger@users.noreply.invalid>
Installed-Size: $(du -sk --exclude=DEBIAN "$package" | cut -f1)
Depends: $libraries
Section: graphics
Priority: optional
Description: editor for the 16 x 16 DOS mouse pointer
 Glyphmonger is a full-screen editor for the 16 x 16 two-plane pointer of the
 PC mouse driver: a screen mask that is ANDed with the screen and a cursor mask
 that is XORed over it. The pointer is painted on an enlarged grid with four
 pens, tried out as the live pointer and saved as a plain-text file for BASIC
 or C programs.
 .
 The converter glyphconv turns the pointer into Windows cursors, Xcursor files,
 X bitmaps, C headers, nasm data and PNG pictures, and reads them back.
CONTROL
mkdir -p "$out"
deb=$out/glyphmonger_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$package" "$deb" >/dev/null
echo "$deb"
