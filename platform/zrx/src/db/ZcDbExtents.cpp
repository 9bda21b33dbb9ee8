/*
 * Keeps a box along the axes that grows to take in points and other boxes. A box with its minimum
 * above its maximum on some axis is empty.
 */
#include "dbextents.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kHuge = 1e20;
}

// Starts inside out, so the first point sets both corners: min(1e20, 5) and max(-1e20, 5) are both
// 5.
ZcDbExtents::ZcDbExtents() : min_(kHuge, kHuge, kHuge), max_(-kHuge, -kHuge, -kHuge) {}

// Corners that set() refuses leave the box empty.
ZcDbExtents::ZcDbExtents(const ZcGePoint3d& min, const ZcGePoint3d& max) : ZcDbExtents() { set(min, max); }

Zcad::ErrorStatus ZcDbExtents::set(const ZcGePoint3d& min, const ZcGePoint3d& max)
{
    if (min.x > max.x || min.y > max.y || min.z > max.z) return Zcad::eInvalidInput;
    min_ = min;
    max_ = max;
    return Zcad::eOk;
}

bool ZcDbExtents::isEmpty() const { return min_.x > max_.x || min_.y > max_.y || min_.z > max_.z; }

void ZcDbExtents::addPoint(const ZcGePoint3d& p)
{
    for (int i = 0; i < 3; ++i) {
        // A coordinate that is no number makes the box no box, rather than
        // being passed over unseen.
        if (std::isnan(p[i])) {
            min_[i] = max_[i] = p[i];
            continue;
        }
        min_[i] = std::min(min_[i], p[i]);
        max_[i] = std::max(max_[i], p[i]);
    }
}

void ZcDbExtents::addExt(const ZcDbExtents& other)
{
    if (other.isEmpty()) return;
    addPoint(other.min_);
    addPoint(other.max_);
}

void ZcDbExtents::expandBy(const ZcGeVector3d& v)
{
    // The corners of an empty box are placeholders and must not be added as points.
    if (isEmpty()) return;
    addPoint(min_ + v);
    addPoint(max_ + v);
}

void ZcDbExtents::transformBy(const ZcGeMatrix3d& m)
{
    if (isEmpty()) return;
    ZcDbExtents out;
    // The bits of corner pick maximum or minimum for x, y and z: 5 is max x, min y, max z. After a
    // turn, any of the eight can be outermost.
    for (int corner = 0; corner < 8; ++corner) {
        ZcGePoint3d p((corner & 1) ? max_.x : min_.x, (corner & 2) ? max_.y : min_.y, (corner & 4) ? max_.z : min_.z);
        out.addPoint(m * p);
    }
    *this = out;
}
