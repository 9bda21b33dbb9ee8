#pragma once

#include <afx.h>
#include <afxcoll.h>

#include "dbextents.h"
#include "gept3dar.h"

// One run of the command Aproksymacja: the least-squares line of y on x
// through point entities that the user selects, drawn as a line with the
// equation below it and the correlation coefficient and standard deviation
// above it. Made for one run and then destroyed.
class Aproksymacja {
public:
    Aproksymacja();
    virtual ~Aproksymacja();
    Aproksymacja(const Aproksymacja&) = delete;
    Aproksymacja& operator=(const Aproksymacja&) = delete;

    // "Pick points:", then the host's selection of "POINT" entities; true
    // when at least one point was collected.
    bool selectPoints();
    // The line and its statistics from points. False when no line y =
    // slope * X + intercept fits them (fewer than two points of different
    // x); remarks then say why, and also name a statistic left undefined
    // when the line itself is fitted.
    bool compute();
    void copyPoints(ZcGePoint3dArray& list) const;
    // The line across the box of the points, with the two texts at its
    // middle. False, with nothing drawn, when the line cannot be placed.
    bool draw(ZcDbExtents box);

    // "The correlation coefficient: r" and "The standard deviation: s" on
    // two lines; a statistic that the points leave undefined reads
    // "undefined".
    virtual CString statisticsText();
    // "Y = a * X + b", six decimals each.
    virtual CString equationText();

    double slope = 0.0;
    double intercept = 0.0;
    double deviation = 0.0;
    double correlation = 0.0;
    ZcGePoint3dArray points;

    bool correlationDefined = false;
    bool deviationDefined = false;
    // Lines for the command line, each without its leading line break.
    CStringArray remarks;
};
