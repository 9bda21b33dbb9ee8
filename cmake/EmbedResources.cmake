# Writes OUT, a C++ source that holds the texts of the resource script RC and
# its header HEADER, reachable through plotvikResourceScript() and
# plotvikResourceHeader().
file(READ ${RC} rc_text HEX)
file(READ ${HEADER} header_text HEX)
foreach(var rc_text header_text)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," ${var} "${${var}}")
endforeach()
file(WRITE ${OUT}.tmp
"// Generated from the resource script; do not edit.
namespace {
const char scriptText[] = {${rc_text} 0};
const char headerText[] = {${header_text} 0};
}
const char* plotvikResourceScript() { return scriptText; }
const char* plotvikResourceHeader() { return headerText; }
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
