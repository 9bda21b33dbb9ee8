#pragma once

// Entities: the drawable objects of a block (model space), with the common
// properties layer, colour, linetype, linetype scale and visibility. A new
// entity takes the drawing's current layer, colour, linetype and linetype
// scale when it is appended, for every property that was not set before.

#include "dbcolor.h"
#include "dbextents.h"
#include "dbobject.h"
#include "gemat3d.h"
#include "gept3dar.h"

class ZcDbEntity : public ZcDbObject {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbEntity)

    ZcDbEntity() = default;

    ZcDbObjectId blockId() const { return ownerId(); }

    ZcCmColor color() const { return color_; }
    Zcad::ErrorStatus setColor(const ZcCmColor& color, bool doSubents = true);
    std::uint16_t colorIndex() const { return color_.colorIndex(); }
    // 0 by block, 256 by layer; above 256 gives eInvalidInput.
    Zcad::ErrorStatus setColorIndex(std::uint16_t index, bool doSubents = true);

    // The layer's name as a new text (free with zcutDelString); the null
    // layer of an entity that has none yet gives "0".
    ZTCHAR* layer() const;
    ZcDbObjectId layerId() const { return layerId_; }
    // The layer must exist in the entity's drawing (the working drawing for
    // a new entity): eKeyNotFound otherwise.
    Zcad::ErrorStatus setLayer(const ZTCHAR* name, bool doSubents = true, bool allowHiddenLayer = false);
    Zcad::ErrorStatus setLayer(ZcDbObjectId layerId, bool doSubents = true, bool allowHiddenLayer = false);

    ZTCHAR* linetype() const;
    ZcDbObjectId linetypeId() const { return linetypeId_; }
    Zcad::ErrorStatus setLinetype(const ZTCHAR* name, bool doSubents = true);
    Zcad::ErrorStatus setLinetype(ZcDbObjectId linetypeId, bool doSubents = true);

    double linetypeScale() const { return linetypeScale_; }
    // Must be greater than 0 (eInvalidInput).
    Zcad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

    ZcDb::LineWeight lineWeight() const { return lineWeight_; }
    // One of the widths of ZcDb::LineWeight (eInvalidInput otherwise).
    Zcad::ErrorStatus setLineWeight(ZcDb::LineWeight weight, bool doSubents = true);

    ZcDb::Visibility visibility() const { return visibility_; }
    Zcad::ErrorStatus setVisibility(ZcDb::Visibility visibility, bool doSubents = true);

    // Layer, colour, linetype, linetype scale, line weight and visibility of another
    // entity.
    Zcad::ErrorStatus setPropertiesFrom(const ZcDbEntity* other, bool doSubents = true);
    // The drawing's current layer, colour, linetype and linetype scale
    // (the working drawing's when none is given).
    void setDatabaseDefaults();
    void setDatabaseDefaults(ZcDbDatabase* db);

    virtual Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const;
    virtual Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m);
    // Points where this entity meets another; lines, arcs, circles,
    // lightweight polylines, 3D polylines and leaders take part, other
    // kinds give eNotApplicable. Points found are appended to the array.
    Zcad::ErrorStatus intersectWith(const ZcDbEntity* other, ZcDb::Intersect mode, ZcGePoint3dArray& points) const;

protected:
    ZcDbEntity(const ZcDbEntity& other) = default;

private:
    friend class ZcDbInternals;
    enum : std::uint8_t { kLayerSet = 1, kColorSet = 2, kLinetypeSet = 4, kScaleSet = 8 };

    ZcDbObjectId layerId_;
    ZcDbObjectId linetypeId_;
    ZcCmColor color_;
    double linetypeScale_ = 1.0;
    ZcDb::Visibility visibility_ = ZcDb::kVisible;
    ZcDb::LineWeight lineWeight_ = ZcDb::kLnWtByLayer;
    std::uint8_t propertiesSet_ = 0;
};
