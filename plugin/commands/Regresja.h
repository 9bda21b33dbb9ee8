#pragma once

#include "gept3dar.h"

// The least-squares line y = slope * x + intercept through the x and y of
// points (z takes no part), with the correlation coefficient of x and y and
// the standard deviation of the residuals (divisor n - 2).
//
// The sums are taken about the mean, in passes over the points: drawings in
// survey coordinates hold x and y of 10^6 or 10^7, where the sums of
// squares about the origin (about 10^14 per point) leave none of the
// digits their small differences need.
struct Regresja {
    int count = 0;
    double slope = 0.0;
    double intercept = 0.0;
    double correlation = 0.0;
    double deviation = 0.0;

    // A line needs two points of different x; the correlation also needs
    // points of different y; the deviation needs three points.
    bool lineDefined = false;
    bool correlationDefined = false;
    bool deviationDefined = false;
    // Sums that left the range of doubles (coordinates near 10^154).
    bool overflow = false;
};

Regresja fitLine(const ZcGePoint3dArray& points);
