/*
 * Keeps a leader as a row of vertices with an optional arrowhead at the first one. Edits need the
 * object open for write. The registration at the end gives the curve code a path built from the
 * same vertices.
 */
#include "GroupList.h"
#include "zrx/CurvePath.h"
#include "dbapserv.h"
#include "dbdatabase.h"
#include "dblead.h"

ZCRX_DEFINE_MEMBERS(ZcDbLeader, ZcDbCurve, "LEADER")

ZcDbLeader::ZcDbLeader()
{
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    dimasz_ = db->dimasz();
    dimscale_ = db->dimscale();
}

bool ZcDbLeader::appendVertex(const ZcGePoint3d& point)
{
    if (!isWriteEnabled()) return false;
    vertices_.push_back(point);
    return true;
}

ZcGePoint3d ZcDbLeader::vertexAt(int index) const
{
    // An index out of range yields the origin, which is also a possible vertex, so callers must
    // compare with numVertices to tell them apart.
    if (index < 0 || index >= numVertices()) return ZcGePoint3d::kOrigin;
    return vertices_[static_cast<size_t>(index)];
}

void ZcDbLeader::enableArrowHead()
{
    if (isWriteEnabled()) arrowHead_ = true;
}

void ZcDbLeader::disableArrowHead()
{
    if (isWriteEnabled()) arrowHead_ = false;
}

Zcad::ErrorStatus ZcDbLeader::setDimasz(double size)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Zero is allowed, while NaN fails the comparison and is refused along with negatives.
    if (!(size >= 0.0)) return Zcad::eInvalidInput;
    dimasz_ = size;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::setDimscale(double scale)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!(scale >= 0.0)) return Zcad::eInvalidInput;
    dimscale_ = scale;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    if (vertices_.empty()) return Zcad::eInvalidInput;
    for (const ZcGePoint3d& p : vertices_) extents.addPoint(p);
    // The arrowhead's tip is the first vertex, already counted. Its two base corners lie an arrow
    // length towards the second vertex and a sixth of that length to either side: for length 3,
    // they are 0.5 off the line.
    if (arrowHead_ && vertices_.size() >= 2) {
        ZcGeVector3d along = (vertices_[1] - vertices_[0]).normal();
        ZcGeVector3d across = normal_.crossProduct(along).normal();
        double length = arrowLength();
        ZcGePoint3d base = vertices_[0] + along * length;
        extents.addPoint(base + across * (length / 6.0));
        extents.addPoint(base - across * (length / 6.0));
    }
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    for (ZcGePoint3d& p : vertices_) p.transformBy(m);
    ZcGeVector3d n = normal_;
    n.transformBy(m);
    // A matrix that flattens the normal to nothing leaves no direction to normalize, so the old
    // one stays.
    if (!n.isZeroLength()) normal_ = n.normal();
    return Zcad::eOk;
}

resbuf* ZcDbLeader::entGetGroups() const
{
    zrxdb::GroupList list;
    list.integer(71, arrowHead_ ? 1 : 0).count(76, numVertices());
    for (const ZcGePoint3d& p : vertices_) list.point(10, p);
    list.real(41, dimasz_).real(40, dimscale_).vector(210, normal_);
    return list.release();
}

namespace {

// Straight pieces from vertex to vertex.
void leaderPath(const ZcDbCurve& curve, zrxdb::Path& path)
{
    // The cast holds because this function is registered for ZcDbLeader's own class descriptor
    // below.
    const auto& leader = static_cast<const ZcDbLeader&>(curve);
    std::vector<ZcGePoint3d> points;
    for (int i = 0; i < leader.numVertices(); ++i) points.push_back(leader.vertexAt(i));
    zrxdb::chainPoints(points, false, path);
}

// Its constructor runs during static initialization, so nothing has to call it explicitly.
const zrxdb::PathRegistration registered(ZcDbLeader::desc(), leaderPath);

} // namespace
