// LEADER: its vertices (10, one group per vertex) and arrowhead flag; the
// arrow size is kept as a dimension-style override in the extended data
// of the file format's own application (ACAD).
#include "Fields.h"
#include "Kinds.h"

#include "dblead.h"
#include "dbmain.h"
#include "ui/CaselessText.h"

namespace dxf {

namespace {

using L = ZcDbLeader;

// The vertices, one point each in the order of the path.
fields::Field<L> vertices()
{
    return {{10, 20, 30, 76},
            [](L& l, const reading::Span& s, KindReading&) {
                for (std::size_t i = s.from; i < s.to; ++i) {
                    const Group& g = s.r.groups[i];
                    if (g.code != 10) continue;
                    ZcGePoint3d p(g.real, 0.0, 0.0);
                    if (i + 1 < s.to && s.r.groups[i + 1].code == 20) p.y = s.r.groups[i + 1].real;
                    if (i + 2 < s.to && s.r.groups[i + 2].code == 30) p.z = s.r.groups[i + 2].real;
                    l.appendVertex(p);
                }
            },
            [](const L& l, KindWriting& w) {
                w.out.integer(76, l.numVertices());
                for (int i = 0; i < l.numVertices(); ++i) w.out.point(10, l.vertexAt(i));
            }};
}

const fields::Fields<L>& leaderFields()
{
    static const fields::Fields<L> list = {
        fields::subclass<L>("AcDbLeader"),
        fields::keptOrText<L>(3, "Standard"), // dimension style
        {{71},
         [](L& l, const reading::Span& s, KindReading&) {
             if (s.integer(71, 1) == 0) l.disableArrowHead();
             else l.enableArrowHead();
         },
         [](const L& l, KindWriting& w) { w.out.integer(71, l.hasArrowHead() ? 1 : 0); }},
        // What the model does not hold is the file's where it had it.
        fields::keptOr<L>(72, 0),        // path: straight
        fields::keptOr<L>(73, 3),        // annotation: none
        fields::keptOr<L>(74, 0),        // hook line direction
        fields::keptOr<L>(75, 0),        // no hook line
        fields::keptOrReal<L>(40, 0.0), // annotation height
        fields::keptOrReal<L>(41, 0.0), // annotation width
        vertices(),
        {{210, 220, 230}, [](L&, const reading::Span&, KindReading&) {}, [](const L& l, KindWriting& w) { w.normal(l.normal()); }},
    };
    return list;
}

// The arrow size (41) and scale (40) among the dimension-style overrides
// of the file format's own application; untouched where it gives none.
void styleOverrides(const Record& r, std::size_t xdataStart, double& dimasz, double& dimscale)
{
    bool acad = false;
    for (std::size_t i = xdataStart; i < r.groups.size(); ++i) {
        const Group& g = r.groups[i];
        if (g.code == 1001) acad = ui::upperCase(g.value) == "ACAD";
        else if (acad && g.code == 1070 && i + 1 < r.groups.size() && r.groups[i + 1].code == 1040) {
            if (g.integer == 41) dimasz = r.groups[i + 1].real;
            if (g.integer == 40) dimscale = r.groups[i + 1].real;
        }
    }
}

class LeaderKind : public fields::FieldKind<L, leaderFields> {
public:
    const char* dxfName() const override { return "LEADER"; }
    ZcDbEntity* read(KindReading& r) const override
    {
        auto* l = ZcDbLeader::cast(FieldKind::read(r));
        ZcDbDatabase& db = r.reader.database();
        double dimasz = db.dimasz(), dimscale = db.dimscale();
        styleOverrides(r.record, r.xdataStart, dimasz, dimscale);
        l->setDimasz(dimasz >= 0.0 ? dimasz : db.dimasz());
        l->setDimscale(dimscale >= 0.0 ? dimscale : db.dimscale());
        return l;
    }
    // Readers drop a leader without a segment as invalid.
    std::string whyNot(const ZcDbEntity& e) const override
    {
        return ZcDbLeader::cast(&e)->numVertices() < 2 ? "LEADER with fewer than two vertices" : "";
    }
    void writeTail(const ZcDbEntity& entity, KindWriting& w) const override
    {
        // The arrow size is the leader's own: a dimension-style override
        // of the file's ACAD application.
        auto* lead = ZcDbLeader::cast(&entity);
        w.out.text(1001, "ACAD");
        w.out.text(1000, "DSTYLE");
        w.out.text(1002, "{");
        w.out.integer(1070, 41);
        w.out.real(1040, lead->dimasz());
        w.out.integer(1070, 40);
        w.out.real(1040, lead->dimscale());
        // The file's other overrides (text height, arrow block, ...).
        if (w.extras != nullptr)
            for (const KeptGroup& g : w.extras->styleOverrides)
                w.out.text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
        w.out.text(1002, "}");
        w.xdata(entity, true);
    }

protected:
    void drawAs(const L& leader, Sketch& sketch) const override
    {
        std::vector<ZcGePoint3d> points;
        for (int i = 0; i < leader.numVertices(); ++i) points.push_back(leader.vertexAt(i));
        sketch.polyline(points, false);
        if (!leader.hasArrowHead() || points.size() < 2) return;
        ZcGeVector3d along(points[1].x - points[0].x, points[1].y - points[0].y, 0.0);
        if (along.isZeroLength()) return;
        along.normalize();
        ZcGeVector3d across(-along.y, along.x, 0.0);
        double length = leader.arrowLength();
        ZcGePoint3d tip = points[0];
        ZcGePoint3d base = tip + along * length;
        sketch.filledPolygon({tip, base + across * (length / 6.0), base - across * (length / 6.0)});
    }
};

const LeaderKind leaderKind;
const KindRegistration leaderKindRegistered(leaderKind);

} // namespace

} // namespace dxf
