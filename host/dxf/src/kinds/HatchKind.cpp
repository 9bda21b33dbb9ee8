// HATCH: elevation, normal, pattern name, solid and associative flags,
// the boundary loops (as polylines, each with its boundary entities), the
// style and the pattern's lines.
#include "Kinds.h"
#include "KindIo.h"

#include "dbhatch.h"

namespace dxf {

namespace {

// Reads a HATCH record into a ZcDbHatch and writes one back group by group. Parsing is left to
// readHatchRecord, which puts the boundary loops in the KindReading and reports whether any edge
// is elliptic or a spline; such a hatch leaves here as a kept entity instead. Writing follows a
// fixed order: elevation and normal, pattern name, loops, style, pattern lines, then the tail.
// Groups the model does not hold come from the writer's extras, so heldGroups and writeAs must
// change together.
class HatchKind : public KindOf<ZcDbHatch> {
public:
    const char* dxfName() const override { return "HATCH"; }
    // The boundary loops with their boundary entities, style and pattern;
    // not the seed points, the pattern's double flag (77), pixel size (47)
    // or gradient (450..470).
    const std::set<int>* heldGroups(const Record&, std::size_t) const override
    {
        // 10 and 20 are held for the elevation point and the boundary vertices. Seed points reuse
        // both codes, so keptPointsAfter names 98, the group they follow.
        static const std::set<int> codes = {10, 20, 30, 210, 220, 230, 2,  70, 71, 91, 92, 72, 73, 93, 42, 11, 21,
                                            40, 50, 51, 97,  330, 75,  76, 52, 41, 78, 53, 43, 44, 45, 46, 79, 49};
        return &codes;
    }
    int keptPointsAfter() const override { return 98; }
    ZcDbEntity* read(KindReading& r) const override
    {
        bool curved = false;
        // On success the loops are still in r.loops, not in the returned hatch; null means the
        // record was refused, with the reason in r.why.
        ZcDbEntity* e = readHatchRecord(r, curved);
        // The drawing's hatches have straight and circular edges only: one
        // with elliptic or spline edges is kept as it came.
        if (e != nullptr && curved) return keptCurvedHatch(r, ZcDbHatch::cast(e));
        return e;
    }

protected:
    void writeAs(const ZcDbHatch& hatch, KindWriting& w) const override
    {
        GroupWriter& out = w.out;
        out.text(100, "AcDbHatch");
        out.point(10, {0.0, 0.0, hatch.elevation()});
        // The normal can be constant because readHatchRecord refuses a hatch outside the XY plane.
        out.real(210, 0.0);
        out.real(220, 0.0);
        out.real(230, 1.0);
        out.text(2, encodeText(hatch.patternName()));
        out.integer(70, hatch.isSolidFill() ? 1 : 0);
        out.integer(71, hatch.associative() ? 1 : 0);
        out.integer(91, hatch.numLoops());
        for (int i = 0; i < hatch.numLoops(); ++i) {
            int type = 0;
            ZcGePoint2dArray vertices;
            ZcGeDoubleArray bulges;
            hatch.getLoopAt(i, type, vertices, bulges);
            std::vector<ZcDbHatch::Edge> edges;
            hatch.getLoopEdgesAt(i, edges);
            // Edges are present only for loops of lines and arcs read as edges; other loops go out
            // as bulged vertices.
            if (!edges.empty()) writeEdges(type, edges, out);
            else writePolyline(type, vertices, bulges, out);
            ZcDbObjectIdArray ids;
            hatch.getAssocObjIdsAt(i, ids);
            // Written even when 0, since reading looks for a 97 after each loop.
            out.integer(97, ids.length());
            for (int k = 0; k < ids.length(); ++k) out.handle(330, ids[k].handle().value());
        }
        out.integer(75, hatch.hatchStyle());
        out.integer(76, hatch.patternType());
        if (!hatch.isSolidFill()) {
            out.real(52, hatch.patternAngle() * kDegrees);
            out.real(41, hatch.patternScale());
            // 77 is not among the held groups, so the file's own value is found in the extras and
            // must go out here, between the scale and the line count.
            const std::string* doubled = w.extras != nullptr ? w.extras->text(77) : nullptr;
            out.text(77, doubled != nullptr ? *doubled : "0");
            out.integer(78, hatch.numPatternDefinitions());
            for (int i = 0; i < hatch.numPatternDefinitions(); ++i) {
                double angle = 0.0, baseX = 0.0, baseY = 0.0, offsetX = 0.0, offsetY = 0.0;
                ZcGeDoubleArray dashes;
                hatch.getPatternDefinitionAt(i, angle, baseX, baseY, offsetX, offsetY, dashes);
                out.real(53, angle * kDegrees);
                out.real(43, baseX);
                out.real(44, baseY);
                out.real(45, offsetX);
                out.real(46, offsetY);
                out.integer(79, dashes.length());
                for (int k = 0; k < dashes.length(); ++k) out.real(49, dashes[k]);
            }
        }
        keptTail(w);
    }
    void drawAs(const ZcDbHatch& hatch, Sketch& sketch) const override { sketch.hatch(hatch); }

private:
    // The pixel size and the seed points, kept as the file gave them; the
    // gradient after them goes back where it stood, at the subclass's end.
    static void keptTail(KindWriting& w)
    {
        GroupWriter& out = w.out;
        if (w.extras == nullptr) {
            out.integer(98, 0);
            return;
        }
        if (const std::string* pixel = w.extras->text(47)) out.text(47, *pixel);
        std::vector<const KeptGroup*> seeds;
        bool after = false;
        for (const EntityExtras::Extra& e : w.extras->groups) {
            // A 98 opens the run, 10 and 20 continue it, and another code closes it: from 47, 98,
            // 10, 20, 10, 20, 450 the four point groups are taken and 450 is left out.
            after = e.group.code == 98 || (after && (e.group.code == 10 || e.group.code == 20));
            if (after && e.group.code != 98) seeds.push_back(&e.group);
        }
        long long points = 0;
        // Each seed is a 10 with its 20, so counting the 10s gives 2 for those four groups.
        for (const KeptGroup* g : seeds) points += g->code == 10 ? 1 : 0;
        out.integer(98, points);
        for (const KeptGroup* g : seeds) out.text(g->code, g->value);
    }
    static void writePolyline(int type, const ZcGePoint2dArray& vertices, const ZcGeDoubleArray& bulges, GroupWriter& out)
    {
        bool hasBulges = false;
        for (int k = 0; k < bulges.length(); ++k) hasBulges = hasBulges || bulges[k] != 0.0;
        out.integer(92, type | ZcDbHatch::kPolyline);
        out.integer(72, hasBulges ? 1 : 0);
        out.integer(73, 1);
        out.integer(93, vertices.length());
        for (int k = 0; k < vertices.length(); ++k) {
            out.point2d(10, vertices[k].x, vertices[k].y);
            // Reading accepts a 42 only directly after its vertex and only when 72 is not 0; a
            // vertex beyond the bulge list gets a straight segment.
            if (hasBulges) out.real(42, k < bulges.length() ? bulges[k] : 0.0);
        }
    }
    // A boundary of edges goes back as its edges.
    static void writeEdges(int type, const std::vector<ZcDbHatch::Edge>& edges, GroupWriter& out)
    {
        // Reading picks polyline or edges by this bit, so it must be clear here and set in
        // writePolyline.
        out.integer(92, type & ~ZcDbHatch::kPolyline);
        out.integer(93, static_cast<long long>(edges.size()));
        for (const ZcDbHatch::Edge& edge : edges) {
            out.integer(72, edge.kind);
            if (edge.kind == ZcDbHatch::Edge::kLine) {
                out.point2d(10, edge.start.x, edge.start.y);
                out.point2d(11, edge.end.x, edge.end.y);
            } else {
                out.point2d(10, edge.center.x, edge.center.y);
                out.real(40, edge.radius);
                // The angles are held as the file gave them, before any mirroring for clockwise
                // arcs, so only the unit changes: 90 is read as pi/2 and written as 90.
                out.real(50, edge.startAngle * kDegrees);
                out.real(51, edge.endAngle * kDegrees);
                out.integer(73, edge.ccw ? 1 : 0);
            }
        }
    }
};

const HatchKind hatchKind;
const KindRegistration hatchKindRegistered(hatchKind);

} // namespace

} // namespace dxf
