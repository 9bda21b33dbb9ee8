// HATCH whose boundaries have elliptic or spline edges: kept as its
// groups, so that its edges go back as they came, and drawn as a hatch of
// the points along them.
#include "KeptDrawn.h"
#include "Kinds.h"

#include "dbextents.h"
#include "dbhatch.h"

#include <memory>

namespace dxf {

class KeptHatch : public KeptEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptHatch)
    KeptHatch(std::string type, std::vector<Group> groups, ZcDbHatch* picture = nullptr)
        : KeptEntity(std::move(type), std::move(groups)), picture_(picture)
    {
    }
    ZcDbObject* clone() const override { return new KeptHatch(*this); }

    const ZcDbHatch* picture() const { return picture_.get(); }
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override
    {
        extents = ZcDbExtents();
        return picture_ != nullptr ? picture_->getGeomExtents(extents) : Zcad::eNotApplicable;
    }

private:
    KeptHatch(const KeptHatch&) = default;
    // Outside the drawing; shared by copies, which never change it.
    std::shared_ptr<const ZcDbHatch> picture_;
};

ZCRX_DEFINE_MEMBERS(KeptHatch, KeptEntity, "")

namespace {

class CurvedHatchKind : public KeptDrawnKind<KeptHatch> {
public:
    // Read by the hatch's kind, which finds the curved edges.
    const char* dxfName() const override { return ""; }
    ZcDbEntity* read(KindReading&) const override { return nullptr; }

protected:
    void drawAs(const KeptHatch& hatch, Sketch& sketch) const override
    {
        if (hatch.picture() != nullptr) sketch.hatch(*hatch.picture());
    }
};

} // namespace

ZcDbEntity* keptCurvedHatch(KindReading& r, ZcDbHatch* picture)
{
    std::string type(r.record.type);
    r.reader.fillLoops(picture, r.loops);
    r.loops.clear();
    return new KeptHatch(type, r.reader.keptGroups(type, r.record), picture);
}

namespace {

const CurvedHatchKind curvedHatchKind;
const KindRegistration curvedHatchKindRegistered(curvedHatchKind);

} // namespace

} // namespace dxf
