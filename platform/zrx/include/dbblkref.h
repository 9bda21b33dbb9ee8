#pragma once

#include "dbentity.h"
#include "gescl3d.h"

// A block reference (an insert): the entities of a block definition drawn
// at a position, turned about its normal and scaled, in the plane of its
// normal (the world Z axis unless a drawing file says otherwise). A scale
// may be negative (mirrored) or 0 (the block collapsed), as drawings hold
// them.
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
    // Factors that are not finite give eInvalidInput.
    Zcad::ErrorStatus setScaleFactors(const ZcGeScale3d& factors);
    ZcGeVector3d normal() const { return normal_; }
    // A zero vector gives eInvalidInput; others are made unit length.
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& normal);
    // Block coordinates to world coordinates.
    ZcGeMatrix3d blockTransform() const;

    // The box of the block's unerased entities, placed by blockTransform;
    // entities that cannot be opened (open for write elsewhere) are left out.
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    // Translations, rotations about Z and uniform scaling of a reference
    // in the world XY plane; eCannotScaleNonUniformly or eNotApplicable
    // otherwise.
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    ZcGePoint3d position_;
    ZcDbObjectId block_;
    double rotation_ = 0.0;
    ZcGeScale3d scale_;
    ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
};

// A block reference repeated in rows and columns: the copies stand
// `columnSpacing` apart along the reference's turned X axis and
// `rowSpacing` apart along its Y axis.
class ZcDbMInsertBlock : public ZcDbBlockReference {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbMInsertBlock)
    ZcDbMInsertBlock() = default;
    ZcDbMInsertBlock(const ZcGePoint3d& position, ZcDbObjectId blockTableRecord)
        : ZcDbBlockReference(position, blockTableRecord) {}
    ZcDbObject* clone() const override { return new ZcDbMInsertBlock(*this); }

    std::uint16_t columns() const { return columns_; }
    std::uint16_t rows() const { return rows_; }
    double columnSpacing() const { return columnSpacing_; }
    double rowSpacing() const { return rowSpacing_; }
    // At least one row and one column (eInvalidInput otherwise).
    Zcad::ErrorStatus setColumns(std::uint16_t columns);
    Zcad::ErrorStatus setRows(std::uint16_t rows);
    Zcad::ErrorStatus setColumnSpacing(double spacing);
    Zcad::ErrorStatus setRowSpacing(double spacing);
    // The offset of one copy from the reference's position, in the world.
    ZcGeVector3d copyOffset(int row, int column) const;

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;

protected:
    ZcDbMInsertBlock(const ZcDbMInsertBlock&) = default;

private:
    std::uint16_t columns_ = 1, rows_ = 1;
    double columnSpacing_ = 0.0, rowSpacing_ = 0.0;
};
