// LWPOLYLINE: the vertex count, closed flag and elevation, then each
// vertex (10, 20) with its widths (40, 41) and bulge (42); planes parallel
// to the world XY plane only.
#include "Fields.h"
#include "Kinds.h"

#include "dbpl.h"

#include <algorithm>

namespace dxf {

namespace {

using P = ZcDbPolyline;

// +1 for a polyline seen from above, -1 from below (a mirrored plane); 0
// for one out of the XY plane, which is kept as it came.
int planeSign(const reading::Span& s) { return reading::planeSign(s.vector(210, ZcGeVector3d::kZAxis)); }

// The vertices, each its point (10, 20), widths (40, 41; else the constant
// width 43, else none) and bulge (42). Vertex identifiers (91) belong to
// their vertices, which the model holds.
fields::Field<P> vertices()
{
    return {{10, 20, 40, 41, 42, 43, 91},
            [](P& p, const reading::Span& s, KindReading&) {
                int sign = planeSign(s);
                struct V {
                    double x = 0, y = 0, bulge = 0, start = -1, end = -1;
                };
                std::vector<V> vertices;
                double constantWidth = s.real(43, -1.0);
                for (std::size_t i = s.from; i < s.to; ++i) {
                    const Group& g = s.r.groups[i];
                    if (g.code == 10) vertices.push_back(V{g.real, 0, 0, constantWidth, constantWidth});
                    else if (vertices.empty()) continue;
                    else if (g.code == 20) vertices.back().y = g.real;
                    else if (g.code == 40) vertices.back().start = g.real;
                    else if (g.code == 41) vertices.back().end = g.real;
                    else if (g.code == 42) vertices.back().bulge = g.real;
                }
                // A polyline seen from below (normal -Z) is the mirror image in X,
                // with its arcs turning the other way.
                for (std::size_t i = 0; i < vertices.size(); ++i) {
                    const V& v = vertices[i];
                    p.addVertexAt(static_cast<unsigned>(i), ZcGePoint2d(sign * v.x, v.y), sign * v.bulge, v.start < 0 ? -1.0 : v.start,
                                  v.end < 0 ? -1.0 : v.end);
                }
            },
            [](const P& pline, KindWriting& w) {
                for (unsigned int i = 0; i < pline.numVerts(); ++i) {
                    ZcGePoint2d p;
                    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
                    pline.getPointAt(i, p);
                    pline.getBulgeAt(i, bulge);
                    pline.getWidthsAt(i, startWidth, endWidth);
                    w.out.point2d(10, p.x, p.y);
                    if (startWidth != 0.0 || endWidth != 0.0) {
                        w.out.real(40, startWidth);
                        w.out.real(41, endWidth);
                    }
                    if (bulge != 0.0) w.out.real(42, bulge);
                }
            }};
}

const fields::Fields<P>& lwpolylineFields()
{
    auto none = [](P&, const reading::Span&, KindReading&) {};
    static const fields::Fields<P> list = {
        fields::subclass<P>("AcDbPolyline"),
        // The count is the vertices' own.
        {{90}, none, [](const P& p, KindWriting& w) { w.out.integer(90, p.numVerts()); }},
        {{70}, [](P& p, const reading::Span& s, KindReading&) { p.setClosed((s.integer(70) & 1) != 0); },
         [](const P& p, KindWriting& w) { w.out.integer(70, p.isClosed() ? 1 : 0); }},
        {{38}, [](P& p, const reading::Span& s, KindReading&) { p.setElevation(planeSign(s) * s.real(38)); },
         [](const P& p, KindWriting& w) {
             if (p.elevation() != 0.0) w.out.real(38, p.elevation());
         }},
        vertices(),
        // Up or down the world Z axis, as the reading found it.
        {{210, 220, 230}, none, [](const P& p, KindWriting& w) { w.normal(p.normal()); }},
    };
    return list;
}

class LwpolylineKind : public fields::FieldKind<P, lwpolylineFields> {
public:
    const char* dxfName() const override { return "LWPOLYLINE"; }

    void writeTail(const ZcDbEntity& entity, KindWriting& w) const override
    {
        EntityKind::writeTail(entity, w);
        if (cameAsOldPolyline(w)) writeOldPolylineVertices(*ZcDbPolyline::cast(&entity), w);
    }

protected:
    static bool cameAsOldPolyline(const KindWriting& w) { return w.extras != nullptr && w.extras->recordType == "POLYLINE"; }
    bool readable(const reading::Span& s) const override { return planeSign(s) != 0; }
    void writeAs(const ZcDbPolyline& pline, KindWriting& w) const override
    {
        if (cameAsOldPolyline(w)) writeOldPolyline(pline, w);
        else FieldKind::writeAs(pline, w);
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

const LwpolylineKind lwpolylineKind;
const KindRegistration lwpolylineKindRegistered(lwpolylineKind);

} // namespace

} // namespace dxf
