#include "Seria.h"

#include "SeriesText.h"
#include "UI_File.h"

#include <string>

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
    std::string bytes;
    writeSeriesText(points, separator, decimalMark, bytes);
    return UI_File(path).writeAll(bytes, reason);
}
