#pragma once

// Helpers of the entity reader: looking up groups of a record by code.

#include "Record.h"
#include "gept3d.h"
#include "gevec3d.h"
#include "zcdb.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace dxf::reading {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180.0;

// The groups of a record between two positions, looked up by code.
struct Span : GroupValues<Span> {
    Span(const Record& record, std::size_t from, std::size_t to) : r(record), from(from), to(to) {}

    const Record& r;
    std::size_t from, to;

    const Group* find(int code) const
    {
        for (std::size_t i = from; i < to; ++i)
            if (r.groups[i].code == code) return &r.groups[i];
        return nullptr;
    }
    ZcGePoint3d point(int code, const ZcGePoint3d& fallback = ZcGePoint3d::kOrigin) const
    {
        if (!has(code)) return fallback;
        return {real(code), real(code + 10), real(code + 20)};
    }
    ZcGeVector3d vector(int code, const ZcGeVector3d& fallback) const
    {
        if (!has(code)) return fallback;
        return {real(code), real(code + 10), real(code + 20)};
    }
};

// The first group of this code at or after i; i moves past it.
inline const Group* seek(const Record& r, std::size_t& i, std::size_t end, int code)
{
    for (; i < end; ++i) {
        if (r.groups[i].code == code) return &r.groups[i++];
    }
    return nullptr;
}


// A line weight as a file gives it (group 370): a width of the drawing's
// list, a width between two of them taken as the next wider one, or one of
// the widths that defer; the fallback for what is none of these.
inline ZcDb::LineWeight lineWeight(long long value, ZcDb::LineWeight fallback)
{
    if (value >= -3 && value <= 211) {
        for (int w = static_cast<int>(value); w <= 211; ++w)
            if (ZcDb::isLineWeight(w)) return static_cast<ZcDb::LineWeight>(w);
    }
    return fallback;
}

// +1 for the world Z axis, -1 for its opposite (a mirrored plane), 0 for
// any other normal: the database's planar polylines and hatches lie in
// planes parallel to the world XY plane.
inline int planeSign(const ZcGeVector3d& normal)
{
    ZcGeVector3d n = normal.normal();
    if (std::fabs(n.x) > 1e-9 || std::fabs(n.y) > 1e-9) return 0;
    return n.z > 0 ? 1 : -1;
}

} // namespace dxf::reading
