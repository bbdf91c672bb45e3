# Draws a pointer file in the binary format as an SVG picture, one square per pixel,
# in the colours glyphconv's PNG output gives the pens: WHITE white, BLACK and
# INVERTED black, UNCHANGED left transparent. Run as
# cmake -DPOINTER=file.BIN -DSVG=out.svg -P pointer_svg.cmake.
file(STRINGS "${POINTER}" rows REGEX "^[01]+")
list(LENGTH rows count)
if(NOT count EQUAL 32)
  message(FATAL_ERROR "${POINTER}: ${count} mask rows, not 32")
endif()
set(squares "")
foreach(y RANGE 15)
  math(EXPR cursorIndex "${y} + 16")
  list(GET rows ${y} screenRow)
  list(GET rows ${cursorIndex} cursorRow)
  foreach(x RANGE 15)
    string(SUBSTRING "${screenRow}" ${x} 1 screenBit)
    string(SUBSTRING "${cursorRow}" ${x} 1 cursorBit)
    if(screenBit STREQUAL "0" AND cursorBit STREQUAL "1")
      string(APPEND squares "  <rect x=\"${x}\" y=\"${y}\" width=\"1\" height=\"1\" fill=\"#ffffff\"/>\n")
    elseif(NOT (screenBit STREQUAL "1" AND cursorBit STREQUAL "0"))
      string(APPEND squares "  <rect x=\"${x}\" y=\"${y}\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n")
    endif()
  endforeach()
endforeach()
file(WRITE "${SVG}"
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\" shape-rendering=\"crispEdges\">\n"
  "${squares}</svg>\n")
