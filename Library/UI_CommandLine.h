#pragma once

#include <afx.h>

// Prints text on the host's command line on a line of its own: a line
// break, then the text. A text that starts with a line break of its own
// therefore leaves an empty line before it.
void printLine(LPCTSTR text);
