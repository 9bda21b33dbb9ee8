// SOLID and TRACE: a filled quadrilateral (or triangle) of up to four
// corners (10 to 13) in the plane of its normal, drawn in the order 1, 2,
// 4, 3 as drawing files give it. Kept as its groups.
#include "KeptDrawn.h"
#include "Kinds.h"

#include "dbextents.h"

namespace dxf {

class KeptSolid : public KeptEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptSolid)
    using KeptEntity::KeptEntity;
    ZcDbObject* clone() const override { return new KeptSolid(*this); }

    // The corners in the world, in the order they go round.
    std::vector<ZcGePoint3d> outline() const
    {
        Ocs ocs(normal());
        std::vector<ZcGePoint3d> corners;
        for (int code = 10; code <= 13; ++code) {
            std::vector<ZcGePoint3d> p = points(code);
            if (!p.empty()) corners.push_back(ocs.toWorld(p.front()));
        }
        if (corners.size() == 4) std::swap(corners[2], corners[3]);
        return corners;
    }
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override
    {
        extents = ZcDbExtents();
        for (const ZcGePoint3d& p : outline()) extents.addPoint(p);
        return extents.isEmpty() ? Zcad::eNotApplicable : Zcad::eOk;
    }

private:
    KeptSolid(const KeptSolid&) = default;
};

ZCRX_DEFINE_MEMBERS(KeptSolid, KeptEntity, "")

namespace {

class SolidKind : public KeptDrawnKind<KeptSolid> {
public:
    explicit SolidKind(const char* name) : name_(name) {}
    const char* dxfName() const override { return name_; }
    // SOLID and TRACE share one class: the class's kind is SOLID's.
    const ZcRxClass* entityClass() const override { return name_[0] == 'S' ? KeptSolid::desc() : nullptr; }

protected:
    void drawAs(const KeptSolid& solid, Sketch& sketch) const override
    {
        std::vector<ZcGePoint3d> corners = solid.outline();
        if (corners.size() >= 3) sketch.filledPolygon(corners);
        else if (corners.size() == 2) sketch.polyline(corners, false);
    }

private:
    const char* name_;
};

const SolidKind solidKind("SOLID");
const KindRegistration solidKindRegistered(solidKind);

const SolidKind traceKind("TRACE");
const KindRegistration traceKindRegistered(traceKind);

} // namespace

} // namespace dxf
