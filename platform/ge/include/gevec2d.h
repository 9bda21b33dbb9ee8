/*
 * A plane vector with inline arithmetic, while the functions needing roots or trigonometry are
 * defined in the source file. Values are unchecked doubles, and the operators return new vectors.
 */
#pragma once

#include "gegbl.h"

class ZcGeVector2d {
public:
    ZcGeVector2d() = default;
    ZcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    static const ZcGeVector2d kIdentity;
    static const ZcGeVector2d kXAxis;
    static const ZcGeVector2d kYAxis;

    double length() const;
    // Avoids the square root, which is enough when only comparing lengths.
    double lengthSqrd() const { return x * x + y * y; }
    // Angle of the vector from the X axis, counter-clockwise, in [0, 2*pi).
    double angle() const;
    double dotProduct(const ZcGeVector2d& v) const { return x * v.x + y * v.y; }
    ZcGeVector2d normal(const ZcGeTol& tol = ZcGeContext::gTol) const;
    bool isZeroLength(const ZcGeTol& tol = ZcGeContext::gTol) const;

    ZcGeVector2d operator+(const ZcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    ZcGeVector2d operator-(const ZcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    ZcGeVector2d operator-() const { return {-x, -y}; }
    ZcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    // Compares the components exactly, unlike the 3D vector, so a rounding difference makes two
    // vectors unequal.
    bool operator==(const ZcGeVector2d& v) const { return x == v.x && y == v.y; }

    double x = 0.0;
    double y = 0.0;
};
