/*
 * Turns block lines into field values, each reader going through nextValue to split a line and
 * advance.
 */
#include "Wykres_SettingsBlock.h"

#include "UI_Text.h"

BOOL Wykres_SettingsBlock::nextValue(CString& value)
{
    CStringArray parts;
    split(lines.GetAt(cursor), ":", parts, FALSE);
    // Moves on before the check, so a line without a value still uses its position and later
    // fields stay aligned.
    ++cursor;
    if (parts.GetSize() < 2) return FALSE;
    value = parts[1];
    return TRUE;
}

void Wykres_SettingsBlock::readFlag(bool& field)
{
    CString value;
    // A value other than "+" clears the flag.
    if (nextValue(value)) field = equals(value, "+") != FALSE;
}

void Wykres_SettingsBlock::readInt(int& field)
{
    CString value;
    // The :: is needed because the member readInt hides the free function.
    if (nextValue(value)) ::readInt(value, field);
}

void Wykres_SettingsBlock::readDouble(double& field)
{
    CString value;
    // A unit is a finite number: "-inf", "nan" or "1e400" does not read.
    if (nextValue(value)) ::readCoordinate(value, field);
}

void Wykres_SettingsBlock::readText(CString& field)
{
    CString value;
    if (nextValue(value)) field = value;
}
