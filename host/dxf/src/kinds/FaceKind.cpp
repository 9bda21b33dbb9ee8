// 3DFACE: three or four corners (10 to 13) in the world, its edges drawn
// but those group 70 makes invisible (1, 2, 4, 8 for the first to the
// fourth). Kept as its groups.
#include "KeptDrawn.h"
#include "Kinds.h"

#include "dbextents.h"

namespace dxf {

class KeptFace : public KeptEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptFace)
    using KeptEntity::KeptEntity;
    ZcDbObject* clone() const override { return new KeptFace(*this); }

    std::vector<ZcGePoint3d> corners() const
    {
        std::vector<ZcGePoint3d> out;
        for (int code = 10; code <= 13; ++code) {
            std::vector<ZcGePoint3d> p = points(code);
            if (!p.empty()) out.push_back(p.front());
        }
        // A triangle repeats its third corner as its fourth.
        if (out.size() == 4 && out[3] == out[2]) out.pop_back();
        return out;
    }
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override
    {
        extents = ZcDbExtents();
        for (const ZcGePoint3d& p : corners()) extents.addPoint(p);
        return extents.isEmpty() ? Zcad::eNotApplicable : Zcad::eOk;
    }

private:
    KeptFace(const KeptFace&) = default;
};

ZCRX_DEFINE_MEMBERS(KeptFace, KeptEntity, "")

namespace {

class FaceKind : public KeptDrawnKind<KeptFace> {
public:
    const char* dxfName() const override { return "3DFACE"; }

protected:
    void drawAs(const KeptFace& face, Sketch& sketch) const override
    {
        std::vector<ZcGePoint3d> c = face.corners();
        auto hidden = face.integer(70, 0, 0, 15);
        for (std::size_t i = 0; c.size() >= 2 && i < c.size(); ++i) {
            if ((hidden & (1 << i)) != 0) continue;
            sketch.polyline({c[i], c[(i + 1) % c.size()]}, false);
        }
    }
};

const FaceKind faceKind;
const KindRegistration faceKindRegistered(faceKind);

} // namespace

} // namespace dxf
