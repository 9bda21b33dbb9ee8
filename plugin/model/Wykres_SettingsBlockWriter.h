#pragma once

#include <afxcoll.h>

// Writes the value lines of one block of the settings text, in the order
// that Wykres_SettingsBlock reads them back: each line is a key, ":" and the
// value; the block ends with its closing line "---".
class Wykres_SettingsBlockWriter {
public:
    explicit Wykres_SettingsBlockWriter(CStringArray& lines) : lines(lines) {}

    // "Rysuj:+" or "Rysuj:-".
    void writeFlag(LPCTSTR key, bool value);
    void writeInt(LPCTSTR key, int value);
    // Four decimals, as "Jednostka:1.0000".
    void writeDouble(LPCTSTR key, double value);
    void writeText(LPCTSTR key, const CString& value);
    void closeBlock() { lines.Add("---"); }

private:
    CStringArray& lines;
};
