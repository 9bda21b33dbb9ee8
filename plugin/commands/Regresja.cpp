#include "Regresja.h"

#include <algorithm>
#include <cmath>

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

    // Second pass: the sums of squares and products about the means. Points
    // that all share one x (or one y) give exactly 0 here: the mean is then
    // that x itself.
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
    for (int i = 0; i < fit.count; ++i) {
        double dx = points[i].x - meanX;
        double dy = points[i].y - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    if (!std::isfinite(meanX) || !std::isfinite(meanY) || !std::isfinite(sxx) || !std::isfinite(syy) ||
        !std::isfinite(sxy)) {
        fit.overflow = true;
        return fit;
    }
    if (sxx <= 0.0) return fit;

    fit.slope = sxy / sxx;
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

    // Third pass: the residuals about the fitted line, taken from the
    // centred values for the same reason as the sums.
    if (fit.count > 2) {
        double sse = 0.0;
        for (int i = 0; i < fit.count; ++i) {
            double e = (points[i].y - meanY) - fit.slope * (points[i].x - meanX);
            sse += e * e;
        }
        fit.deviation = std::sqrt(sse / (n - 2.0));
        fit.deviationDefined = std::isfinite(fit.deviation);
    }
    return fit;
}
