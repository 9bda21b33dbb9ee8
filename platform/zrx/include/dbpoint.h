/*
 * Stores one position as an entity, with its own extents, transform and entity-data overrides so
 * that generic entity code can handle it.
 */
#pragma once

#include "dbentity.h"

class ZcDbPoint : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbPoint)
    ZcDbPoint() = default;
    /* Explicit, so a bare ZcGePoint3d never turns into an entity unasked. */
    explicit ZcDbPoint(const ZcGePoint3d& position) : position_(position) {}
    ZcDbObject* clone() const override { return new ZcDbPoint(*this); }

    ZcGePoint3d position() const { return position_; }
    Zcad::ErrorStatus setPosition(const ZcGePoint3d& position);

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    ZcGePoint3d position_;
};
