/*
 * Prints the text as an argument, so percent signs stay literal; null prints as empty.
 */
#include "UI_CommandLine.h"

#include "zced.h"

void printLine(LPCTSTR text) { zcutPrintf("\n%s", text != nullptr ? text : ""); }
