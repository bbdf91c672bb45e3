# Draws a pointer file in the binary format as an SVG picture, one 16-unit square per
# pixel (whole units, which every renderer scales alike), each colour one path so that
# no seams show between neighbours,
# in the colours glyphconv's PNG output gives the pens: WHITE white, BLACK and
# INVERTED black, UNCHANGED left transparent. Run as
# cmake -DPOINTER=file.BIN -DSVG=out.svg -P pointer_svg.cmake.
file(STRINGS "${POINTER}" rows REGEX "^[01]+")
list(LENGTH rows count)
if(NOT count EQUAL 32)
  message(FATAL_ERROR "${POINTER}: ${count} mask rows, not 32")
endif()
set(white "")
set(black "")
foreach(y RANGE 15)
  math(EXPR cursorIndex "${y} + 16")
  list(GET rows ${y} screenRow)
  list(GET rows ${cursorIndex} cursorRow)
  math(EXPR top "${y} * 16")
  foreach(x RANGE 15)
    math(EXPR left "${x} * 16")
    string(SUBSTRING "${screenRow}" ${x} 1 screenBit)
    string(SUBSTRING "${cursorRow}" ${x} 1 cursorBit)
    if(screenBit STREQUAL "0" AND cursorBit STREQUAL "1")
      string(APPEND white "M${left} ${top}h16v16h-16z")
    elseif(NOT (screenBit STREQUAL "1" AND cursorBit STREQUAL "0"))
      string(APPEND black "M${left} ${top}h16v16h-16z")
    endif()
  endforeach()
endforeach()
file(WRITE "${SVG}"
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\" shape-rendering=\"crispEdges\">\n"
  "  <path stroke=\"none\" fill=\"#000000\" d=\"${black}\"/>\n"
  "  <path stroke=\"none\" fill=\"#ffffff\" d=\"${white}\"/>\n"
  "</svg>\n")
