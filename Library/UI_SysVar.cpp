/*
 * Reads and writes host variables through a result buffer whose type tag decides which member of
 * its union may be used.
 */
#include "UI_SysVar.h"

#include "zced.h"

#include <cstdint>

bool getStringVar(LPCTSTR name, CString& out)
{
    // Zeroed so that a failed read leaves a type that matches no branch below.
    resbuf value {};
    zcedGetVar(name, &value);
    if (value.restype == RTSTR && value.resval.rstring != nullptr) {
        out = value.resval.rstring;
        delete[] value.resval.rstring;
    } else {
        out.Empty();
    }
    return true;
}

bool getIntVar(LPCTSTR name, int& out)
{
    resbuf value {};
    zcedGetVar(name, &value);
    // A variable of another type leaves the cleared buffer's 0 rather than
    // reading a real or a text pointer as an integer.
    out = value.restype == RTSHORT ? static_cast<int>(static_cast<std::uint16_t>(value.resval.rint)) : 0;
    // A text value is released even though the answer is 0.
    if (value.restype == RTSTR) delete[] value.resval.rstring;
    return true;
}

bool getRealVar(LPCTSTR name, double& out)
{
    resbuf value {};
    zcedGetVar(name, &value);
    if (value.restype == RTREAL) {
        out = value.resval.rreal;
    } else {
        out = 0.0;
        if (value.restype == RTSTR) delete[] value.resval.rstring;
    }
    return true;
}

int setShortVar(LPCTSTR name, int value)
{
    resbuf item {};
    item.restype = RTSHORT;
    // Undoes the unsigned widening of getIntVar: a variable holding -1 is read as 65535, and the
    // cast makes it -1 again.
    item.resval.rint = static_cast<short>(value);
    return zcedSetVar(name, &item);
}
