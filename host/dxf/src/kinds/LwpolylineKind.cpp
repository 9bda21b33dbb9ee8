// LWPOLYLINE: the vertex count, closed flag and elevation, then each
// vertex (10, 20) with its widths (40, 41) and bulge (42); planes parallel
// to the world XY plane only.
#include "Kinds.h"
#include "KindIo.h"

#include "dbpl.h"

#include <algorithm>

namespace dxf {

namespace {

class LwpolylineKind : public KindOf<ZcDbPolyline> {
public:
    const char* dxfName() const override { return "LWPOLYLINE"; }
    ZcDbEntity* read(KindReading& r) const override
    {
        reading::Span s = r.span();
        // A polyline out of the XY plane is kept as it came.
        int sign = reading::planeSign(s.vector(210, ZcGeVector3d::kZAxis));
        if (sign == 0) return nullptr;
        struct V {
            double x = 0, y = 0, bulge = 0, start = -1, end = -1;
        };
        std::vector<V> vertices;
        double constantWidth = s.real(43, -1.0);
        for (std::size_t i = r.body; i < r.xdataStart; ++i) {
            const Group& g = r.record.groups[i];
            if (g.code == 10) vertices.push_back(V{g.real, 0, 0, constantWidth, constantWidth});
            else if (vertices.empty()) continue;
            else if (g.code == 20) vertices.back().y = g.real;
            else if (g.code == 40) vertices.back().start = g.real;
            else if (g.code == 41) vertices.back().end = g.real;
            else if (g.code == 42) vertices.back().bulge = g.real;
        }
        auto* p = new ZcDbPolyline(static_cast<unsigned>(vertices.size()));
        // A polyline seen from below (normal -Z) is the mirror image in X,
        // with its arcs turning the other way.
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const V& v = vertices[i];
            p->addVertexAt(static_cast<unsigned>(i), ZcGePoint2d(sign * v.x, v.y), sign * v.bulge, v.start < 0 ? -1.0 : v.start,
                           v.end < 0 ? -1.0 : v.end);
        }
        p->setClosed((s.integer(70) & 1) != 0);
        p->setElevation(sign * s.real(38));
        return p;
    }
    void writeTail(const ZcDbEntity& entity, KindWriting& w) const override
    {
        EntityKind::writeTail(entity, w);
        if (cameAsOldPolyline(w)) writeOldPolylineVertices(*ZcDbPolyline::cast(&entity), w);
    }

protected:
    static bool cameAsOldPolyline(const KindWriting& w) { return w.extras != nullptr && w.extras->recordType == "POLYLINE"; }
    void writeAs(const ZcDbPolyline& pline, KindWriting& w) const override
    {
        if (cameAsOldPolyline(w)) {
            writeOldPolyline(pline, w);
            return;
        }
        GroupWriter& out = w.out;
        out.text(100, "AcDbPolyline");
        out.integer(90, pline.numVerts());
        out.integer(70, pline.isClosed() ? 1 : 0);
        if (pline.elevation() != 0.0) out.real(38, pline.elevation());
        for (unsigned int i = 0; i < pline.numVerts(); ++i) {
            ZcGePoint2d p;
            double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
            pline.getPointAt(i, p);
            pline.getBulgeAt(i, bulge);
            pline.getWidthsAt(i, startWidth, endWidth);
            out.point2d(10, p.x, p.y);
            if (startWidth != 0.0 || endWidth != 0.0) {
                out.real(40, startWidth);
                out.real(41, endWidth);
            }
            if (bulge != 0.0) out.real(42, bulge);
        }
        w.normal(pline.normal());
    }
    void listAs(const ZcDbPolyline& pline, Listing& out) const override
    {
        out.line(pline.isClosed() ? "Closed" : "Open");
        for (unsigned int i = 0; i < pline.numVerts(); ++i) {
            ZcGePoint3d at;
            double bulge = 0.0;
            pline.getPointAt(i, at);
            pline.getBulgeAt(i, bulge);
            out.point("at point:", at);
            if (bulge != 0.0) out.number("  bulge:", bulge);
        }
        listCurveLength(pline, out);
    }
    void drawAs(const ZcDbPolyline& pline, Sketch& sketch) const override
    {
        unsigned n = pline.numVerts();
        if (n == 0) return;
        double z = pline.elevation();
        auto at = [&](unsigned i) {
            ZcGePoint2d p;
            pline.getPointAt(i, p);
            return ZcGePoint3d(p.x, p.y, z);
        };
        std::vector<ZcGePoint3d> points{at(0)};
        unsigned segments = pline.isClosed() ? n : n - 1;
        double widest = 0.0;
        for (unsigned i = 0; i < segments; ++i) {
            double bulge = 0.0, w0 = 0.0, w1 = 0.0;
            pline.getBulgeAt(i, bulge);
            pline.getWidthsAt(i, w0, w1);
            widest = std::max({widest, w0, w1});
            sketch.bulgePoints(at(i), at((i + 1) % n), bulge, points);
        }
        // A wide polyline is drawn at its (largest) width.
        if (sketch.deviceLength(widest) > 1.0) sketch.widePolyline(points, widest);
        else sketch.polyline(points, false);
    }
};

} // namespace

const EntityKind& lwpolylineKind()
{
    static const LwpolylineKind kind;
    return kind;
}

} // namespace dxf
