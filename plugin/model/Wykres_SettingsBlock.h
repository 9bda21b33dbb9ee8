#pragma once

#include <afxcoll.h>

// Reads the value lines of one block of the settings text. Each
// value line is a key, ":" and the value; reading goes strictly by position
// and never compares the key, so a misspelt key still reads. A value that
// is missing or does not read (a real number that is not finite among
// them) leaves its field unchanged.
class Wykres_SettingsBlock {
public:
    Wykres_SettingsBlock(const CStringArray& lines, INT_PTR& cursor) : lines(lines), cursor(cursor) {}

    // Each reads the line at the cursor and moves past it. A line past the
    // end of the text is the framework's invalid-argument error.
    void readFlag(bool& field);
    void readInt(int& field);
    void readDouble(double& field);
    void readText(CString& field);
    // The line that closes a block, whatever it holds.
    void skipLine() { ++cursor; }

private:
    // The second ":"-separated part of the line at the cursor.
    BOOL nextValue(CString& value);

    const CStringArray& lines;
    INT_PTR& cursor;
};
