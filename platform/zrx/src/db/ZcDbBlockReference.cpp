#include "dbblkref.h"

#include "GroupList.h"
#include "dbblocktable.h"
#include "ge/ArbitraryAxis.h"

#include <cmath>
#include <map>
#include <tuple>

ZCRX_DEFINE_MEMBERS(ZcDbBlockReference, ZcDbEntity, "INSERT")
ZCRX_DEFINE_MEMBERS(ZcDbMInsertBlock, ZcDbBlockReference, "INSERT")

Zcad::ErrorStatus ZcDbBlockReference::setBlockTableRecord(ZcDbObjectId id)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    block_ = id;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockReference::setPosition(const ZcGePoint3d& position)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    position_ = position;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockReference::setRotation(double angle)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    rotation_ = angle;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockReference::setScaleFactors(const ZcGeScale3d& factors)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!std::isfinite(factors.sx) || !std::isfinite(factors.sy) || !std::isfinite(factors.sz)) return Zcad::eInvalidInput;
    scale_ = factors;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockReference::setNormal(const ZcGeVector3d& normal)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (normal.isZeroLength()) return Zcad::eInvalidInput;
    normal_ = normal.normal();
    return Zcad::eOk;
}

namespace {

// The plane of a normal to the world: its arbitrary axes as X and Y.
ZcGeMatrix3d planeToWorld(const ZcGeVector3d& normal)
{
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0) return ZcGeMatrix3d::kIdentity;
    ZcGeVector3d x, y;
    ge::planeAxes(normal, x, y);
    ZcGeMatrix3d m;
    m.setCoordSystem(ZcGePoint3d::kOrigin, x, y, normal);
    return m;
}

} // namespace

ZcGeMatrix3d ZcDbBlockReference::blockTransform() const
{
    ZcGePoint3d origin;
    ZcDbBlockTableRecord* block = nullptr;
    if (zcdbOpenObject(block, block_, ZcDb::kForRead) == Zcad::eOk) {
        origin = block->origin();
        block->close();
    }
    return ZcGeMatrix3d::translation(position_.asVector()) * planeToWorld(normal_) *
           ZcGeMatrix3d::rotation(rotation_, ZcGeVector3d::kZAxis) * ZcGeMatrix3d::scaling(scale_) *
           ZcGeMatrix3d::translation(-origin.asVector());
}

namespace {

// The extents of nested references are walked as deep as a picture draws
// them, and through no more than this many entities for one outermost
// reference: blocks that each hold the one before them ten times, twenty
// deep, would otherwise take longer than anyone waits. What lies beyond
// counts with its insertion point only.
constexpr int kDeepestNesting = 16;
constexpr long kMostNestedEntities = 1000000;
thread_local int nestingDepth = 0;
thread_local long nestedEntities = 0;

// Within one outermost reference, a block met again at the same depth with
// the same rotation and scale has the same extents but for the insertion
// point: they are computed once and moved. Moving a box by a translation is
// exact, so the result is the same as walking the block again; blocks that
// each insert the one before twice, thirty deep, take thirty walks, not
// two to the thirtieth.
using NestedKey = std::tuple<ZcDbObjectId, double, double, double, double, double, double, double, int>;
thread_local std::map<NestedKey, ZcDbExtents> nestedExtents;

} // namespace

Zcad::ErrorStatus ZcDbBlockReference::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    if (nestingDepth == 0) {
        nestedEntities = 0;
        nestedExtents.clear();
    }
    if (nestingDepth >= kDeepestNesting || nestedEntities >= kMostNestedEntities) {
        extents.addPoint(position_);
        return Zcad::eOk;
    }
    const NestedKey key{block_, rotation_, scale_.sx, scale_.sy, scale_.sz, normal_.x, normal_.y, normal_.z, nestingDepth};
    if (auto known = nestedExtents.find(key); known != nestedExtents.end()) {
        extents = known->second;
        extents.transformBy(ZcGeMatrix3d::translation(position_.asVector()));
        return Zcad::eOk;
    }
    ZcDbBlockTableRecord* block = nullptr;
    if (Zcad::ErrorStatus es = zcdbOpenObject(block, block_, ZcDb::kForRead); es != Zcad::eOk) return es;
    // Walked at the origin; the insertion point is added at the end.
    const ZcGeMatrix3d placed = ZcGeMatrix3d::translation(-position_.asVector()) * blockTransform();
    ++nestingDepth;
    for (ZcDbObjectId id : block->entityIds()) {
        if (++nestedEntities > kMostNestedEntities) break;
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        ZcDbExtents one;
        if (entity->getGeomExtents(one) == Zcad::eOk && !one.isEmpty()) {
            one.transformBy(placed);
            extents.addExt(one);
        }
        entity->close();
    }
    --nestingDepth;
    block->close();
    // A reference of an empty block draws nothing and has no extents.
    nestedExtents.emplace(key, extents);
    extents.transformBy(ZcGeMatrix3d::translation(position_.asVector()));
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockReference::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!m.isUniScaledOrtho()) return Zcad::eCannotScaleNonUniformly;
    if (normal_ != ZcGeVector3d::kZAxis) return Zcad::eNotApplicable;
    ZcGeVector3d xAxis = ZcGeVector3d::kXAxis;
    ZcGeVector3d zAxis = ZcGeVector3d::kZAxis;
    xAxis.transformBy(m);
    zAxis.transformBy(m);
    // The reference stays in a plane parallel to world XY, the right way up.
    if (std::fabs(zAxis.x) > 1e-12 || std::fabs(zAxis.y) > 1e-12 || zAxis.z <= 0.0) return Zcad::eNotApplicable;
    double factor = xAxis.length();
    position_.transformBy(m);
    rotation_ += std::atan2(xAxis.y, xAxis.x);
    scale_ = ZcGeScale3d(scale_.sx * factor, scale_.sy * factor, scale_.sz * factor);
    return Zcad::eOk;
}

resbuf* ZcDbBlockReference::entGetGroups() const
{
    zrxdb::GroupList groups;
    ZcDbBlockTableRecord* block = nullptr;
    if (zcdbOpenObject(block, block_, ZcDb::kForRead) == Zcad::eOk) {
        groups.text(2, block->name());
        block->close();
    }
    groups.point(10, position_).real(41, scale_.sx).real(42, scale_.sy).real(43, scale_.sz).real(50, rotation_);
    return groups.release();
}

Zcad::ErrorStatus ZcDbMInsertBlock::setColumns(std::uint16_t columns)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (columns == 0) return Zcad::eInvalidInput;
    columns_ = columns;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMInsertBlock::setRows(std::uint16_t rows)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (rows == 0) return Zcad::eInvalidInput;
    rows_ = rows;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMInsertBlock::setColumnSpacing(double spacing)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!std::isfinite(spacing)) return Zcad::eInvalidInput;
    columnSpacing_ = spacing;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMInsertBlock::setRowSpacing(double spacing)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!std::isfinite(spacing)) return Zcad::eInvalidInput;
    rowSpacing_ = spacing;
    return Zcad::eOk;
}

ZcGeVector3d ZcDbMInsertBlock::copyOffset(int row, int column) const
{
    ZcGeVector3d along(column * columnSpacing_, row * rowSpacing_, 0.0);
    along.transformBy(planeToWorld(normal()) * ZcGeMatrix3d::rotation(rotation(), ZcGeVector3d::kZAxis));
    return along;
}

Zcad::ErrorStatus ZcDbMInsertBlock::getGeomExtents(ZcDbExtents& extents) const
{
    ZcDbExtents one;
    if (Zcad::ErrorStatus es = ZcDbBlockReference::getGeomExtents(one); es != Zcad::eOk) return es;
    extents = ZcDbExtents();
    if (one.isEmpty()) return Zcad::eOk;
    // The copies are the first one moved; the corner copies bound them.
    for (int row : {0, rows_ - 1})
        for (int column : {0, columns_ - 1}) {
            ZcDbExtents moved = one;
            moved.transformBy(ZcGeMatrix3d::translation(copyOffset(row, column)));
            extents.addExt(moved);
        }
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMInsertBlock::transformBy(const ZcGeMatrix3d& m)
{
    double factor = 1.0;
    if (m.isUniScaledOrtho()) {
        ZcGeVector3d x = ZcGeVector3d::kXAxis;
        x.transformBy(m);
        factor = x.length();
    }
    if (Zcad::ErrorStatus es = ZcDbBlockReference::transformBy(m); es != Zcad::eOk) return es;
    columnSpacing_ *= factor;
    rowSpacing_ *= factor;
    return Zcad::eOk;
}
