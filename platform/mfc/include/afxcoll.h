#pragma once

#include "afxtempl.h"

// The class library's array of strings.
class CStringArray : public CArray<CString, LPCTSTR> {
public:
    CStringArray() = default;
    ~CStringArray() override = default;
};
