/*
 * Joins key and value into one line per setting; the key must bring its own ":", as nothing here
 * adds it.
 */
#include "Wykres_SettingsBlockWriter.h"

void Wykres_SettingsBlockWriter::writeFlag(LPCTSTR key, bool value)
{
    lines.Add(CString(key) + (value ? "+" : "-"));
}

void Wykres_SettingsBlockWriter::writeInt(LPCTSTR key, int value)
{
    CString line;
    line.Format("%s%d", key, value);
    lines.Add(line);
}

void Wykres_SettingsBlockWriter::writeDouble(LPCTSTR key, double value)
{
    CString line;
    // Rounds to four decimals: 1.23456 is written as 1.2346.
    line.Format("%s%.4f", key, value);
    lines.Add(line);
}

void Wykres_SettingsBlockWriter::writeText(LPCTSTR key, const CString& value)
{
    lines.Add(CString(key) + value);
}
