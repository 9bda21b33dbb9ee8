/*
 * A point entity with a single world position, which the extents, the transformation and the group
 * list all use directly.
 */
#include "GroupList.h"
#include "dbpoint.h"

ZCRX_DEFINE_MEMBERS(ZcDbPoint, ZcDbEntity, "POINT")

Zcad::ErrorStatus ZcDbPoint::setPosition(const ZcGePoint3d& position)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    position_ = position;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPoint::getGeomExtents(ZcDbExtents& extents) const
{
    // Starting from fresh extents discards whatever the caller passed in; the box then has no
    // size.
    extents = ZcDbExtents();
    extents.addPoint(position_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPoint::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    position_.transformBy(m);
    return Zcad::eOk;
}

resbuf* ZcDbPoint::entGetGroups() const { return zrxdb::GroupList().point(10, position_).release(); }
