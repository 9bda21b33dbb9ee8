/*
 * Passes a series' points in and out by copy or by move, and saves them by building the whole text
 * in memory before the file is opened.
 */
#include "Seria.h"

#include "SeriesText.h"
#include "UI_File.h"

#include <string>
#include <utility>

void Seria::setPoints(const Punkty& source)
{
    // The series' own array is already what it should become.
    if (&source == &points) return;
    points = source;
}

void Seria::setPoints(Punkty&& source)
{
    if (&source == &points) return;
    points = std::move(source);
}

Punkty Seria::takePoints()
{
    // A member is not moved on return by itself; without std::move the points would be copied.
    return std::move(points);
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
