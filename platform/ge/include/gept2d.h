/*
 * A 2D position, kept distinct from a 2D vector by its operators: subtracting two points gives a
 * vector, while adding or subtracting a vector gives a point.
 */
#pragma once

#include "gegbl.h"
#include "gevec2d.h"

class ZcGePoint2d {
public:
    ZcGePoint2d() = default;
    ZcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    static const ZcGePoint2d kOrigin;

    ZcGePoint2d& set(double xx, double yy)
    {
        x = xx;
        y = yy;
        return *this;
    }
    double distanceTo(const ZcGePoint2d& p) const;
    bool isEqualTo(const ZcGePoint2d& p, const ZcGeTol& tol = ZcGeContext::gTol) const;
    ZcGeVector2d asVector() const { return {x, y}; }

    ZcGePoint2d operator+(const ZcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    ZcGePoint2d operator-(const ZcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    ZcGeVector2d operator-(const ZcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    /* Compares through isEqualTo with the default tolerance, not bit for bit; != is its exact
       negation. */
    bool operator==(const ZcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const ZcGePoint2d& p) const { return !isEqualTo(p); }

    double x = 0.0;
    double y = 0.0;
};
