#include "Regresja.h"

#include <algorithm>
#include <cmath>
#include <limits>

Regresja fitLine(const ZcGePoint3dArray& points)
{
    Regresja fit;
    fit.count = points.length();
    if (fit.count == 0) return fit;
    const double n = fit.count;

    // First pass: the means, summed as differences from the first point so
    // that the sum itself stays small for points far from the origin.
    const double x0 = points[0].x;
    const double y0 = points[0].y;
    double shiftX = 0.0;
    double shiftY = 0.0;
    for (int i = 0; i < fit.count; ++i) {
        shiftX += points[i].x - x0;
        shiftY += points[i].y - y0;
    }
    const double meanX = x0 + shiftX / n;
    const double meanY = y0 + shiftY / n;

    // Second pass: the largest distances from the means, which set the
    // scale of the sums. The distances are scaled to about 1 by powers of
    // two (exactly), so that neither their squares underflow (x of 1e-300)
    // nor overflow (x of 1e200).
    double spreadX = 0.0, spreadY = 0.0, largestX = 0.0;
    for (int i = 0; i < fit.count; ++i) {
        spreadX = std::fmax(spreadX, std::fabs(points[i].x - meanX));
        spreadY = std::fmax(spreadY, std::fabs(points[i].y - meanY));
        largestX = std::fmax(largestX, std::fabs(points[i].x));
    }
    if (!std::isfinite(meanX) || !std::isfinite(meanY) || !std::isfinite(spreadX) || !std::isfinite(spreadY)) {
        fit.overflow = true;
        return fit;
    }
    // The same x: all equal, or apart by no more than rounding of the
    // largest of them gives (a few units in its last place).
    if (!(spreadX > 4.0 * std::numeric_limits<double>::epsilon() * largestX)) return fit;
    const int scaleX = std::ilogb(spreadX);
    const int scaleY = spreadY > 0.0 ? std::ilogb(spreadY) : 0;

    // Third pass: the sums of squares and products about the means, of the
    // scaled distances.
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
    for (int i = 0; i < fit.count; ++i) {
        double dx = std::scalbn(points[i].x - meanX, -scaleX);
        double dy = std::scalbn(points[i].y - meanY, -scaleY);
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }

    // The slope of the scaled distances, then scaled back.
    const double scaledSlope = sxy / sxx;
    fit.slope = std::scalbn(scaledSlope, scaleY - scaleX);
    fit.intercept = meanY - fit.slope * meanX;
    fit.lineDefined = std::isfinite(fit.slope) && std::isfinite(fit.intercept);
    if (!fit.lineDefined) {
        fit.overflow = true;
        return fit;
    }
    if (syy > 0.0) {
        double r = sxy / (std::sqrt(sxx) * std::sqrt(syy));
        // Rounding may carry a perfect fit a hair past 1.
        fit.correlation = std::clamp(r, -1.0, 1.0);
        fit.correlationDefined = std::isfinite(r);
    }

    // Fourth pass: the residuals about the fitted line, taken from the
    // scaled distances for the same reasons as the sums.
    if (fit.count > 2) {
        double sse = 0.0;
        for (int i = 0; i < fit.count; ++i) {
            double e = std::scalbn(points[i].y - meanY, -scaleY) -
                       scaledSlope * std::scalbn(points[i].x - meanX, -scaleX);
            sse += e * e;
        }
        fit.deviation = std::scalbn(std::sqrt(sse / (n - 2.0)), scaleY);
        fit.deviationDefined = std::isfinite(fit.deviation);
    }
    return fit;
}
