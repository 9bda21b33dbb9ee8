/*
 * Searches from the front, so among duplicates the lowest index wins.
 */
#include "UI_StringArray.h"

#include "UI_Text.h"

INT_PTR UI_StringArray::find(LPCTSTR text) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (equals(GetAt(i), text)) return i;
    }
    return -1;
}
