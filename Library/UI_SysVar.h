#pragma once

#include <afx.h>

// System variables of the host. A read that fails is not reported: the
// value read is then that of a cleared result buffer (empty text, 0).
bool getStringVar(LPCTSTR name, CString& out);
// The 16-bit value widened to 32 bits without sign.
bool getIntVar(LPCTSTR name, int& out);
bool getRealVar(LPCTSTR name, double& out);
// Sets the variable to value as a 16-bit integer; the host's result.
int setShortVar(LPCTSTR name, int value);
