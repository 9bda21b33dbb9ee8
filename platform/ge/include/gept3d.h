/*
 * Represents a position in space and keeps it apart from a displacement: the difference of two
 * points is a vector, and a vector is what can be added to a point. The compound operators compute
 * their results first and store them through set, which returns the point itself for chaining.
 * Equality goes through isEqualTo and is therefore a distance test against a tolerance.
 */
#pragma once

#include "gegbl.h"
#include "gept2d.h"
#include "gevec3d.h"

class ZcGeMatrix3d;

class ZcGePoint3d {
public:
    ZcGePoint3d() = default;
    ZcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const ZcGePoint3d kOrigin;

    ZcGePoint3d& set(double xx, double yy, double zz)
    {
        x = xx;
        y = yy;
        z = zz;
        return *this;
    }
    double distanceTo(const ZcGePoint3d& p) const;
    bool isEqualTo(const ZcGePoint3d& p, const ZcGeTol& tol = ZcGeContext::gTol) const;
    ZcGeVector3d asVector() const { return {x, y, z}; }
    ZcGePoint2d convert2d() const { return {x, y}; }
    // Transforms the point in place (the translation part applies).
    ZcGePoint3d& transformBy(const ZcGeMatrix3d& m);

    ZcGePoint3d operator+(const ZcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    ZcGePoint3d operator-(const ZcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    ZcGeVector3d operator-(const ZcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    ZcGePoint3d& operator+=(const ZcGeVector3d& v) { return set(x + v.x, y + v.y, z + v.z); }
    ZcGePoint3d& operator-=(const ZcGeVector3d& v) { return set(x - v.x, y - v.y, z - v.z); }
    // Tolerant equality is not transitive: a may equal b and b equal c while a differs from c.
    bool operator==(const ZcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const ZcGePoint3d& p) const { return !isEqualTo(p); }
    // The index is not checked: 0 is x, 1 is y and every other value gives z.
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

ZcGePoint3d operator*(const ZcGeMatrix3d& m, const ZcGePoint3d& p);
