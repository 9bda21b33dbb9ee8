#pragma once

#include <afx.h>

// The text a prompt shows: the string table's texts end in ":" already
// ("\nPick first point:"), the prompts of a CAD program in exactly one
// colon and a blank. Colons and blanks at the end of the text become ": ";
// the rest, a leading line break included, stays as it is.
CString promptText(LPCTSTR text);
