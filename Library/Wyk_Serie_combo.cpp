/*
 * Fills the list from listNames at binding; an unset source adds nothing.
 */
#include "Wyk_Serie_combo.h"

void Wyk_Serie_combo::PreSubclassWindow()
{
    CStringArray names;
    if (listNames) listNames(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) AddString(names[i]);
    UI_Combo::PreSubclassWindow();
}
