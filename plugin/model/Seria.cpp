#include "Seria.h"

#include "UI_File.h"

void Seria::setPoints(const Punkty& source)
{
    // The source may be this series' own array: copy it before clearing.
    Punkty copy(source);
    points.RemoveAll();
    points.Append(copy);
}

void Seria::appendPointsTo(Punkty& target) const
{
    target.Append(points);
}

BOOL Seria::saveToFile(LPCTSTR path, LPCTSTR separator, LPCTSTR decimalMark, CString* reason) const
{
    CStringArray lines;
    lines.SetSize(0, points.GetSize());
    for (INT_PTR i = 0; i < points.GetSize(); ++i) lines.Add(points[i].toText(separator, decimalMark));
    return UI_File(path).writeLines(lines, reason);
}
