// DIMENSION: drawn as the block it names (group 2, an anonymous "*D"
// block holding its lines, arrowheads and text), placed at its insertion
// point (12, the origin unless given). Kept as its groups.
#include "KeptDrawn.h"
#include "Kinds.h"

#include "dbblkref.h"
#include "dbblocktable.h"
#include "dbextents.h"
#include "dbmain.h"

#include <memory>

namespace dxf {

class KeptDimension : public KeptEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptDimension)
    using KeptEntity::KeptEntity;
    ZcDbObject* clone() const override { return new KeptDimension(*this); }

    // A reference of its block with the dimension's properties, outside
    // the drawing; null when the drawing has no such block.
    std::unique_ptr<ZcDbBlockReference> picture() const
    {
        const std::string* name = text(2);
        ZcDbDatabase* db = database();
        ZcDbBlockTable* table = nullptr;
        if (name == nullptr || db == nullptr || db->getBlockTable(table, ZcDb::kForRead) != Zcad::eOk) return nullptr;
        ZcDbObjectId block;
        Zcad::ErrorStatus found = table->getAt(name->c_str(), block);
        table->close();
        if (found != Zcad::eOk) return nullptr;
        std::vector<ZcGePoint3d> at = points(12);
        auto reference = std::make_unique<ZcDbBlockReference>(at.empty() ? ZcGePoint3d::kOrigin : at.front(), block);
        reference->setPropertiesFrom(this);
        reference->setLineWeight(lineWeight());
        return reference;
    }
    // The extents of its block where it is drawn; of its points when it
    // has no block.
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override
    {
        if (std::unique_ptr<ZcDbBlockReference> reference = picture()) {
            if (reference->getGeomExtents(extents) == Zcad::eOk && !extents.isEmpty()) return Zcad::eOk;
        }
        return KeptEntity::getGeomExtents(extents);
    }

private:
    KeptDimension(const KeptDimension&) = default;
};

ZCRX_DEFINE_MEMBERS(KeptDimension, KeptEntity, "")

namespace {

class DimensionKind : public KeptDrawnKind<KeptDimension> {
public:
    const char* dxfName() const override { return "DIMENSION"; }

protected:
    void drawAs(const KeptDimension& dimension, Sketch& sketch) const override
    {
        if (std::unique_ptr<ZcDbBlockReference> reference = dimension.picture()) sketch.blockReference(*reference);
    }
};

const DimensionKind dimensionKind;
const KindRegistration dimensionKindRegistered(dimensionKind);

} // namespace

} // namespace dxf
