#pragma once

#include "Punkt.h"

#include <afxtempl.h>

class Punkty_Iterator;
struct SeriesTextCheck;

// An ordered, growable array of points. Every index outside the array is the
// framework's invalid-argument error, except where an operation grows it.
class Punkty : public CArray<Punkt, const Punkt&> {
public:
    Punkty() = default;
    Punkty(const Punkty& other);
    Punkty& operator=(const Punkty& other);
    // Moving hands the points over; the source is left empty.
    Punkty(Punkty&& other) noexcept = default;
    Punkty& operator=(Punkty&& other) noexcept = default;
    ~Punkty() override;

    // The corners of the axis-aligned box of the points; FALSE (and min and
    // max untouched) for an empty array.
    BOOL extents(Punkt& min, Punkt& max) const;
    // A walk over the runs of the array, from its first point; the caller
    // deletes it.
    Punkty_Iterator* runs() const;

    // Appends the points of a series text file: one point per line, fields
    // x, y, z and label split at any character of separator. The decimal
    // mark needs no argument when reading: "," and "." both read. A file
    // that cannot be read throws the framework's file exception and adds
    // nothing. When check is given, it counts the lines that held text that
    // is not a number.
    void loadFromFile(LPCTSTR path, LPCTSTR separator, LPCTSTR decimalMark, SeriesTextCheck* check = nullptr);
};

// Walks the runs of a point array: a run ends with a point whose breakAfter
// is set, or with the array.
class Punkty_Iterator {
public:
    explicit Punkty_Iterator(const Punkty& points) : points(points) {}

    BOOL atEnd() const { return position >= points.GetSize(); }
    // A new array (the caller deletes it) with the next run; empty at the end.
    Punkty* nextRun();

private:
    const Punkty& points;
    INT_PTR position = 0;
};
