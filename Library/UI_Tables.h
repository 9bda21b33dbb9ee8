#pragma once

#include <afxcoll.h>

#include "dbmain.h"

// Appends the name of every unerased linetype of the working drawing to
// names, in table order; false when the table cannot be opened.
bool listLinetypeNames(CStringArray& names);

// The text style name of the working drawing open with mode (the caller
// closes it); none when there is no such style.
ZcDbTextStyleTableRecord* openTextStyle(LPCTSTR name, ZcDb::OpenMode mode);
