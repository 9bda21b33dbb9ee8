#include "UI_Curve.h"

#include "dbents.h"

#include <cmath>

UI_Curve::UI_Curve(ZcDbEntity* entity) : curve(ZcDbCurve::cast(entity)) {}

ZcDbObjectId UI_Curve::id() const { return curve != nullptr ? curve->objectId() : ZcDbObjectId::kNull; }

namespace {

// Opens the wrapped curve for read unless it is open already (or new and
// not yet in a drawing); closes only what it opened.
class CurveReader {
public:
    explicit CurveReader(ZcDbCurve* curve)
    {
        if (curve == nullptr) return;
        if (curve->isReadEnabled()) {
            curve_ = curve;
        } else if (zcdbOpenObject(curve_, curve->objectId(), ZcDb::kForRead) == Zcad::eOk) {
            opened_ = true;
        }
    }
    ~CurveReader()
    {
        if (opened_) curve_->close();
    }
    CurveReader(const CurveReader&) = delete;
    CurveReader& operator=(const CurveReader&) = delete;
    const ZcDbCurve* get() const { return curve_; }

private:
    ZcDbCurve* curve_ = nullptr;
    bool opened_ = false;
};

} // namespace

double UI_Curve::length() const
{
    CurveReader reader(curve);
    const ZcDbCurve* c = reader.get();
    if (c == nullptr) return -1.0;
    double result = -1.0;
    if (!c->isPeriodic()) {
        ZcGePoint3d end;
        double distance = 0.0;
        if (c->getEndPoint(end) == Zcad::eOk && c->getDistAtPoint(end, distance) == Zcad::eOk) result = distance;
    } else if (const ZcDbCircle* circle = ZcDbCircle::cast(c)) {
        result = 2.0 * M_PI * circle->radius();
    } else if (const ZcDbEllipse* ellipse = ZcDbEllipse::cast(c)) {
        double a = ellipse->majorAxis().length();
        double b = a * ellipse->radiusRatio();
        result = M_PI * (1.5 * (a + b) - std::sqrt(a * b));
    }
    return result;
}

void UI_Curve::samplePoints(ZcGePoint3dArray& points) const
{
    CurveReader reader(curve);
    const ZcDbCurve* c = reader.get();
    if (c == nullptr || ZcDbCircle::cast(c) != nullptr) return;
    ZcGePoint3d point;
    if (c->getStartPoint(point) == Zcad::eOk) points.append(point);
    // Lines, arcs and ellipses have no vertices: their whole parameters are
    // lengths or angles, not points worth sampling.
    bool hasVertices = ZcDbLine::cast(c) == nullptr && ZcDbArc::cast(c) == nullptr && ZcDbEllipse::cast(c) == nullptr;
    double endParam = 0.0;
    if (hasVertices && c->getEndParam(endParam) == Zcad::eOk) {
        // The point at a whole parameter of a polyline is the vertex there
        // when a straight segment starts at it, so the vertices are read
        // directly: asking the curve for each point builds its whole
        // segment chain again, which makes a long graph line take minutes.
        const ZcDb3dPolyline* poly3d = ZcDb3dPolyline::cast(c);
        const ZcDbPolyline* pline = ZcDbPolyline::cast(c);
        const ZcGePoint3dArray vertices = poly3d ? poly3d->vertexPositions() : ZcGePoint3dArray();
        for (int i = 1; i < endParam; ++i) {
            double bulge = 0.0;
            if (poly3d && i < vertices.length()) points.append(vertices.at(i));
            else if (pline && pline->getBulgeAt(static_cast<unsigned>(i), bulge) == Zcad::eOk && bulge == 0.0 &&
                     pline->getPointAt(static_cast<unsigned>(i), point) == Zcad::eOk)
                points.append(point);
            else if (c->getPointAtParam(i, point) == Zcad::eOk) points.append(point);
        }
    }
    if (c->getEndPoint(point) == Zcad::eOk) points.append(point);
}
