#pragma once

#include <afxcoll.h>

// An array of strings that can look itself up.
class UI_StringArray : public CStringArray {
public:
    UI_StringArray() = default;
    ~UI_StringArray() override = default;

    // Index of the first element equal to text (case and spaces count), or -1.
    INT_PTR find(LPCTSTR text) const;
};
