// LEADER: its vertices (10, one group per vertex) and arrowhead flag; the
// arrow size is kept as a dimension-style override in the extended data
// of the file format's own application (ACAD).
#include "Kinds.h"
#include "KindIo.h"

#include "dblead.h"

namespace dxf {

namespace {

class LeaderKind : public KindOf<ZcDbLeader> {
public:
    const char* dxfName() const override { return "LEADER"; }
    ZcDbEntity* read(KindReading& r) const override { return r.reader.leader(r.record, r.body, r.xdataStart); }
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
    void writeAs(const ZcDbLeader& lead, KindWriting& w) const override
    {
        GroupWriter& out = w.out;
        out.text(100, "AcDbLeader");
        if (!w.keeps(3)) out.text(3, "Standard");
        out.integer(71, lead.hasArrowHead() ? 1 : 0);
        // What the model does not hold is the file's where it had it.
        if (!w.keeps(72)) out.integer(72, 0);
        if (!w.keeps(73)) out.integer(73, 3);
        if (!w.keeps(74)) out.integer(74, 0);
        if (!w.keeps(75)) out.integer(75, 0);
        if (!w.keeps(40)) out.real(40, 0.0);
        if (!w.keeps(41)) out.real(41, 0.0);
        out.integer(76, lead.numVertices());
        for (int i = 0; i < lead.numVertices(); ++i) out.point(10, lead.vertexAt(i));
        w.normal(lead.normal());
    }
    void drawAs(const ZcDbLeader& leader, Sketch& sketch) const override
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

} // namespace

const EntityKind& leaderKind()
{
    static const LeaderKind kind;
    return kind;
}

} // namespace dxf
