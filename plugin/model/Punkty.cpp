#include "Punkty.h"

#include "UI_File.h"
#include "UI_Text.h"

Punkty::Punkty(const Punkty& other) : CArray()
{
    Append(other);
}

Punkty& Punkty::operator=(const Punkty& other)
{
    if (&other != this) {
        RemoveAll();
        Append(other);
    }
    return *this;
}

Punkty::~Punkty() = default;

BOOL Punkty::extents(Punkt& min, Punkt& max) const
{
    if (GetSize() == 0) return FALSE;
    min = GetAt(0);
    max = GetAt(0);
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const Punkt& p = GetAt(i);
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.z < min.z) min.z = p.z;
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.z > max.z) max.z = p.z;
    }
    return TRUE;
}

Punkty_Iterator* Punkty::runs() const
{
    return new Punkty_Iterator(*this);
}

void Punkty::loadFromFile(LPCTSTR path, LPCTSTR separator, LPCTSTR)
{
    // Every line gives a point. The lines are counted first, so that a file
    // of a million points makes the array take its size once instead of
    // growing through many copies, and are then read one at a time without
    // being held as text. A file that fails part way adds nothing.
    UI_File file(path);
    INT_PTR first = GetSize();
    INT_PTR count = 0;
    INT_PTR index = first;
    CStringArray fields;
    auto readPoint = [&](const CString& line) {
        if (index >= GetSize()) SetSize(index + 1); // the file grew since it was counted
        Punkt& point = ElementAt(index++);
        split(line, separator, fields, FALSE);
        if (fields.GetSize() >= 2) {
            readDouble(fields[0], point.x);
            readDouble(fields[1], point.y);
        }
        if (fields.GetSize() >= 3) readDouble(fields[2], point.z);
        if (fields.GetSize() >= 4) point.label = fields[3];
    };
    try {
        file.readLines([&count](const CString&) { ++count; });
        SetSize(first + count);
        file.readLines(readPoint);
        SetSize(index);
    } catch (...) {
        SetSize(first);
        throw;
    }
}

Punkty* Punkty_Iterator::nextRun()
{
    auto* run = new Punkty();
    while (position < points.GetSize()) {
        const Punkt& point = points[position++];
        run->Add(point);
        if (point.breakAfter != 0) break;
    }
    return run;
}
