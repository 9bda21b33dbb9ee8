/*
 * Copies, measures, splits and loads arrays of points. The iterator from runs refers to the array
 * instead of copying it, so the array must outlive it, while nextRun returns copies of the points.
 */
#include "Punkty.h"

#include "SeriesText.h"
#include "UI_File.h"

#include <string>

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
    // Only coordinates change below, so both corners keep the first point's label and flag.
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

void Punkty::loadFromFile(LPCTSTR path, LPCTSTR separator, LPCTSTR, SeriesTextCheck* check)
{
    // The whole file is read before the first point is added, so a file that
    // cannot be read adds nothing.
    std::string bytes;
    UI_File(path).readAll(bytes);
    readSeriesText(bytes, separator, *this, check);
}

Punkty* Punkty_Iterator::nextRun()
{
    auto* run = new Punkty();
    while (position < points.GetSize()) {
        const Punkt& point = points[position++];
        // Added before its flag is tested, so a flagged point closes its own run: a flag on the
        // second of five gives runs of 2 and 3.
        run->Add(point);
        if (point.getBreakAfter() != 0) break;
    }
    return run;
}
