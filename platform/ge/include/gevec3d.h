/*
 * A displacement or direction in space, with componentwise arithmetic written inline and the
 * tolerance, angle and matrix work left to the source file. Functions that return a vector by
 * value leave this one alone; set, normalize, transformBy and the compound operators change it and
 * return it for chaining. Equality is tolerant because both operators go through isEqualTo.
 */
#pragma once

#include "gegbl.h"

class ZcGeMatrix3d;

class ZcGeVector3d {
public:
    ZcGeVector3d() = default;
    ZcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const ZcGeVector3d kIdentity;
    static const ZcGeVector3d kXAxis;
    static const ZcGeVector3d kYAxis;
    static const ZcGeVector3d kZAxis;

    ZcGeVector3d& set(double xx, double yy, double zz)
    {
        x = xx;
        y = yy;
        z = zz;
        return *this;
    }
    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double dotProduct(const ZcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed and dependent on order: X cross Y is (0, 0, 1), while Y cross X is (0, 0, -1).
    // Parallel vectors give zero.
    ZcGeVector3d crossProduct(const ZcGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // The unit vector of the same direction; the zero vector stays zero.
    ZcGeVector3d normal(const ZcGeTol& tol = ZcGeContext::gTol) const;
    // Overwrites this vector with its normal; a vector no longer than the tolerance becomes zero
    // instead of being divided.
    ZcGeVector3d& normalize(const ZcGeTol& tol = ZcGeContext::gTol);
    // Angle between the two vectors, 0 to pi.
    double angleTo(const ZcGeVector3d& v) const;
    // Angle from this vector to v counter-clockwise about the reference
    // vector, 0 to 2*pi.
    double angleTo(const ZcGeVector3d& v, const ZcGeVector3d& reference) const;
    bool isZeroLength(const ZcGeTol& tol = ZcGeContext::gTol) const;
    bool isEqualTo(const ZcGeVector3d& v, const ZcGeTol& tol = ZcGeContext::gTol) const;
    // Transforms the vector as a displacement: the translation part of the
    // matrix does not apply.
    ZcGeVector3d& transformBy(const ZcGeMatrix3d& m);

    ZcGeVector3d operator+(const ZcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    ZcGeVector3d operator-(const ZcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    ZcGeVector3d operator-() const { return {-x, -y, -z}; }
    ZcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    // The divisor is not tested, so the caller must rule out zero.
    ZcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    // All three sums are computed before set stores the first, so v may be this same vector.
    ZcGeVector3d& operator+=(const ZcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
    ZcGeVector3d& operator-=(const ZcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
    ZcGeVector3d& operator*=(double s) { return set(x * s, y * s, z * s); }
    bool operator==(const ZcGeVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const ZcGeVector3d& v) const { return !isEqualTo(v); }
    // As with points, 0 is x, 1 is y and every other index gives z.
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline ZcGeVector3d operator*(double s, const ZcGeVector3d& v) { return v * s; }
