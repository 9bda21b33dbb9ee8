#pragma once

#include "windef.h"

// A message number that every window of the process agrees on for the same
// name (compared without case), from 0xC000 up. Returns 0 with
// ERROR_INVALID_PARAMETER for a missing or empty name.
UINT RegisterWindowMessage(LPCTSTR name);
