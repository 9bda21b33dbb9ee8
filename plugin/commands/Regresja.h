#pragma once

#include "gept3dar.h"

// The least-squares line y = slope * x + intercept through the x and y of
// points (z takes no part), with the correlation coefficient of x and y and
// the standard deviation of the residuals (divisor n - 2).
//
// The sums are taken about the mean, in passes over the points: drawings in
// survey coordinates hold x and y of 10^6 or 10^7, where the sums of
// squares about the origin (about 10^14 per point) leave none of the
// digits their small differences need. The distances from the means are
// scaled to about 1 by powers of two before they are squared, so that data
// of 10^-300 or 10^200 fits as well as data of 1.
//
// Points have the same x when their x are equal or lie no more than a few
// units of the last place of the largest of them apart: such a spread is
// rounding, not data.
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
    // Distances between the points, or a slope, beyond the range of doubles.
    bool overflow = false;
};

Regresja fitLine(const ZcGePoint3dArray& points);
