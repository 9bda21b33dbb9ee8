/*
 * Keeps a line entity as two points, start_ and end_, and gives out its geometry in several forms:
 * extents, a group list, a path segment and a boundary piece. The setters and transformBy ask
 * checkWrite first and leave both points as they were when it refuses. The free functions at the
 * end build the path and boundary forms, and the static registration ties them to the class
 * descriptor while the program's statics are being set up.
 */
#include "GroupList.h"
#include "zrx/CurvePath.h"
#include "dbline.h"

ZCRX_DEFINE_MEMBERS(ZcDbLine, ZcDbCurve, "LINE")

Zcad::ErrorStatus ZcDbLine::setStartPoint(const ZcGePoint3d& point)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    start_ = point;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLine::setEndPoint(const ZcGePoint3d& point)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    end_ = point;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLine::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    extents.addPoint(start_);
    extents.addPoint(end_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLine::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    start_.transformBy(m);
    end_.transformBy(m);
    return Zcad::eOk;
}

resbuf* ZcDbLine::entGetGroups() const { return zrxdb::GroupList().point(10, start_).point(11, end_).release(); }

namespace {

// One straight piece, measured by its length.
void linePath(const ZcDbCurve& curve, zrxdb::Path& path)
{
    const auto& line = static_cast<const ZcDbLine&>(curve);
    path.kind = zrxdb::ParamKind::Distance;
    path.segments.push_back(zrxdb::lineSegment(line.startPoint(), line.endPoint()));
}

bool lineBoundary(const ZcDbCurve& curve, zrxdb::BoundaryPiece& piece)
{
    const auto& line = static_cast<const ZcDbLine&>(curve);
    // Two points enclose one piece, so there is one bulge fewer than points; zero makes that piece
    // straight.
    piece.points = {line.startPoint().convert2d(), line.endPoint().convert2d()};
    piece.bulges = {0.0};
    return true;
}

const zrxdb::PathRegistration registered(ZcDbLine::desc(), linePath, nullptr, lineBoundary);

} // namespace
