// The outlines of the area command: the working copy of the picked line,
// its spare copy, the cuts at the boundary points and the drop to the axis.
#include "Powierzchnia_calc.h"

#include "PolySplit.h"
#include "UI_ArcSegment.h"
#include "UI_Entity.h"
#include "UI_ModelSpace.h"
#include "UI_Poly.h"

#include "dbents.h"

#include <memory>

namespace {

// Boundary points and ends nearer than this are one point.
constexpr double kSamePoint = 0.0001;

void addVertex(ZcDbPolyline& pline, double x, double y, double bulge = 0.0)
{
    pline.addVertexAt(pline.numVerts(), ZcGePoint2d(x, y), bulge, -1.0, -1.0);
}

} // namespace

ZcDbPolyline* Powierzchnia_calc::workingCopy() const
{
    ZcDbEntity* source = nullptr;
    if (curve == nullptr || zcdbOpenObject(source, id(), ZcDb::kForRead) != Zcad::eOk) return nullptr;
    ZcDbPolyline* copy = nullptr;
    if (const ZcDbPolyline* pline = ZcDbPolyline::cast(source)) {
        copy = ZcDbPolyline::cast(pline->clone());
    } else if (const ZcDbLine* line = ZcDbLine::cast(source)) {
        copy = new ZcDbPolyline(2);
        addVertex(*copy, line->startPoint().x, line->startPoint().y);
        addVertex(*copy, line->endPoint().x, line->endPoint().y);
    } else if (const ZcDbArc* arc = ZcDbArc::cast(source)) {
        // The bulge of the arc actually there, larger than a half circle
        // or seen from below as well.
        ZcGePoint3d start, end;
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        copy = new ZcDbPolyline(2);
        addVertex(*copy, start.x, start.y, bulgeOfArc(arc));
        addVertex(*copy, end.x, end.y);
    } else if (const ZcDbCircle* circle = ZcDbCircle::cast(source)) {
        // Two half circles.
        ZcGePoint3d c = circle->center();
        double r = circle->radius();
        copy = new ZcDbPolyline(2);
        addVertex(*copy, c.x + r, c.y, 1.0);
        addVertex(*copy, c.x - r, c.y, 1.0);
        copy->setClosed(true);
    } else if (const ZcDb3dPolyline* poly = ZcDb3dPolyline::cast(source)) {
        // Read, not written: the positions stay shared with the polyline.
        const ZcArray<ZcGePoint3d> positions = poly->vertexPositions();
        // Room for the two feet on the axis that the drop adds at its ends.
        copy = new ZcDbPolyline(static_cast<unsigned>(positions.length()) + 2);
        const ZcGePoint3d* at = positions.asArrayPtr();
        for (int i = 0; i < positions.length(); ++i) addVertex(*copy, at[i].x, at[i].y);
        // A closed graph line keeps its closing segment.
        copy->setClosed(poly->isClosed());
    }
    source->close();
    return copy;
}

void Powierzchnia_calc::axis(UI_Point& origin, UI_Point& unit) const
{
    origin = UI_Point(0.0, 0.0, 0.0).toWorld();
    unit = UI_Point(1.0, 0.0, 0.0).toWorld();
}

bool Powierzchnia_calc::buildOutlines()
{
    std::unique_ptr<ZcDbPolyline> copy(workingCopy());
    if (copy == nullptr) {
        remarks.Add(_T("The picked line has no copy to measure: nothing was measured."));
        return false;
    }
    ZcGePoint3d c1, c2;
    copy->getClosestPointTo(firstPoint.asHostPoint(), c1);
    copy->getClosestPointTo(secondPoint.asHostPoint(), c2);
    if (c1.distanceTo(c2) < kSamePoint) {
        remarks.Add(_T("The two boundary points fall on one point of the line: there is no area between them."));
        return false;
    }

    // 1. The working copy W, with the picked line's properties.
    if (!appendToSpace(copy.get())) return false;
    ZcDbPolyline* appended = copy.release();
    ZcDbObjectId working = appended->objectId();
    appended->close();
    copies.add(working);
    UI_Entity(working).copyPropertiesFrom(id());

    // 2. The spare copy: the whole line, left as it is.
    UI_Poly spare;
    spare.attach(working);
    ZcDbObjectId spareCopy = spare.copyToModelSpace();
    if (!spareCopy.isNull()) copies.add(spareCopy);

    // 3. The line between the boundary points.
    ZcDbObjectId between = cutAtBoundaries(working, c1, c2);

    // 4. to 7. Down to the axis, divided where it crosses the axis, closed.
    UI_Point origin, unit;
    axis(origin, unit);
    dropToAxis(between, origin, unit);
    divideAtCrossings(between, origin, unit);
    for (int i = 0; i < outlines.count(); ++i) {
        ZcDbPolyline* outline = nullptr;
        if (zcdbOpenObject(outline, outlines.idAt(i), ZcDb::kForWrite) != Zcad::eOk) continue;
        outline->setClosed(true);
        outline->close();
    }
    return true;
}

ZcDbObjectId Powierzchnia_calc::cutAtBoundaries(ZcDbObjectId working, const UI_Point& c1, const UI_Point& c2)
{
    UI_Kolekcja parts;
    parts.add(working);
    for (const UI_Point* at : {&c1, &c2}) {
        int count = parts.count();
        for (int i = 0; i < count; ++i) {
            ZcDbObjectId head = splitPolylineAt(parts.idAt(i), at->asHostPoint());
            if (!head.isNull()) {
                parts.add(head);
                copies.add(head);
            }
        }
    }
    // The part that runs from the first boundary point to the second; of a
    // closed line both parts between the points qualify, and the one in the
    // line's own direction from the first point wins.
    ZcDbObjectId backward;
    for (int i = 0; i < parts.count(); ++i) {
        ZcDbCurve* part = nullptr;
        if (zcdbOpenObject(part, parts.idAt(i), ZcDb::kForRead) != Zcad::eOk) continue;
        ZcGePoint3d start, end;
        bool ends = part->getStartPoint(start) == Zcad::eOk && part->getEndPoint(end) == Zcad::eOk;
        part->close();
        if (!ends) continue;
        UI_Point s(start), e(end);
        if (s.distanceTo(c1) < kSamePoint && e.distanceTo(c2) < kSamePoint) return parts.idAt(i);
        if (backward.isNull() && s.distanceTo(c2) < kSamePoint && e.distanceTo(c1) < kSamePoint) {
            backward = parts.idAt(i);
        }
    }
    return backward.isNull() ? working : backward;
}

void Powierzchnia_calc::dropToAxis(ZcDbObjectId line, const UI_Point& origin, const UI_Point& unit)
{
    ZcDbPolyline* pline = nullptr;
    if (zcdbOpenObject(pline, line, ZcDb::kForWrite) != Zcad::eOk) return;
    ZcGePoint3d start, end;
    if (pline->getStartPoint(start) == Zcad::eOk && pline->getEndPoint(end) == Zcad::eOk) {
        UI_Point first = UI_Point(start).perpendicularFoot(origin, unit);
        UI_Point last = UI_Point(end).perpendicularFoot(origin, unit);
        pline->addVertexAt(0, first.to2d(), 0.0, -1.0, -1.0);
        pline->addVertexAt(pline->numVerts(), last.to2d(), 0.0, -1.0, -1.0);
    }
    pline->close();
}
