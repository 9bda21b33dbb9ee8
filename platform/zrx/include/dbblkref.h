#pragma once

#include "dbentity.h"
#include "gescl3d.h"

// A block reference (an insert): the entities of a block definition drawn
// at a position, turned about Z and scaled. The stand-in keeps the
// reference in the plane of the world XY axes (its normal is Z).
class ZcDbBlockReference : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbBlockReference)
    ZcDbBlockReference() = default;
    ZcDbBlockReference(const ZcGePoint3d& position, ZcDbObjectId blockTableRecord)
        : position_(position), block_(blockTableRecord) {}
    ZcDbObject* clone() const override { return new ZcDbBlockReference(*this); }

    ZcDbObjectId blockTableRecord() const { return block_; }
    Zcad::ErrorStatus setBlockTableRecord(ZcDbObjectId id);
    ZcGePoint3d position() const { return position_; }
    Zcad::ErrorStatus setPosition(const ZcGePoint3d& position);
    double rotation() const { return rotation_; }
    Zcad::ErrorStatus setRotation(double angle);
    ZcGeScale3d scaleFactors() const { return scale_; }
    // Factors of 0 give eInvalidInput.
    Zcad::ErrorStatus setScaleFactors(const ZcGeScale3d& factors);
    // Block coordinates to world coordinates.
    ZcGeMatrix3d blockTransform() const;

    // The box of the block's unerased entities, placed by blockTransform;
    // entities that cannot be opened (open for write elsewhere) are left out.
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    // Translations, rotations about Z and uniform scaling;
    // eCannotScaleNonUniformly or eNotApplicable otherwise.
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    ZcGePoint3d position_;
    ZcDbObjectId block_;
    double rotation_ = 0.0;
    ZcGeScale3d scale_;
};
