#include "GroupList.h"
#include "ZcDbInternals.h"
#include "db3dpoly.h"

ZCRX_DEFINE_MEMBERS(ZcDb3dPolylineVertex, ZcDbEntity, "VERTEX")
ZCRX_DEFINE_MEMBERS(ZcDb3dPolyline, ZcDbCurve, "POLYLINE")

Zcad::ErrorStatus ZcDb3dPolylineVertex::setPosition(const ZcGePoint3d& position)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    position_ = position;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolylineVertex::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    extents.addPoint(position_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolylineVertex::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    position_.transformBy(m);
    return Zcad::eOk;
}

resbuf* ZcDb3dPolylineVertex::entGetGroups() const { return zrxdb::GroupList().point(10, position_).release(); }

ZcDb3dPolyline::ZcDb3dPolyline(ZcDb::Poly3dType type, const ZcArray<ZcGePoint3d>& vertices, bool closed)
    : type_(type), closed_(closed)
{
    for (int i = 0; i < vertices.length(); ++i) vertices_.push_back(new ZcDb3dPolylineVertex(vertices[i]));
}

ZcDb3dPolyline::ZcDb3dPolyline(const ZcDb3dPolyline& other) : ZcDbCurve(other), type_(other.type_), closed_(other.closed_)
{
    for (ZcDb3dPolylineVertex* v : other.vertices_)
        if (!v->isErased()) vertices_.push_back(new ZcDb3dPolylineVertex(v->position()));
}

ZcDb3dPolyline::~ZcDb3dPolyline()
{
    // In a drawing the vertices belong to the drawing like every object.
    if (objectId().isNull())
        for (ZcDb3dPolylineVertex* v : vertices_) delete v;
}

ZcDbObject* ZcDb3dPolyline::clone() const { return new ZcDb3dPolyline(*this); }

Zcad::ErrorStatus ZcDb3dPolyline::appendVertex(ZcDbObjectId& id, ZcDb3dPolylineVertex* vertex)
{
    id = ZcDbObjectId::kNull;
    if (vertex == nullptr) return Zcad::eNullEntityPointer;
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (type_ != ZcDb::k3dSimplePoly) return Zcad::eNotImplementedYet;
    if (!vertex->objectId().isNull()) return Zcad::eAlreadyInDb;
    vertices_.push_back(vertex);
    if (database() != nullptr) {
        vertex->setPropertiesFrom(this);
        id = ZcDbInternals::add(database(), vertex, objectId());
        vertex->close();
    }
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolyline::appendVertex(ZcDb3dPolylineVertex* vertex)
{
    ZcDbObjectId ignored;
    return appendVertex(ignored, vertex);
}

ZcDbObjectIterator* ZcDb3dPolyline::vertexIterator() const
{
    return new ZcDbObjectIterator(std::vector<ZcDbEntity*>(vertices_.begin(), vertices_.end()));
}

ZcArray<ZcGePoint3d> ZcDb3dPolyline::vertexPositions() const
{
    ZcArray<ZcGePoint3d> points(static_cast<int>(vertices_.size()));
    if (type_ != ZcDb::k3dSimplePoly) return points;
    for (ZcDb3dPolylineVertex* v : vertices_)
        if (!v->isErased()) points.append(v->position());
    return points;
}

Zcad::ErrorStatus ZcDb3dPolyline::makeClosed()
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    closed_ = true;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolyline::getGeomExtents(ZcDbExtents& extents) const
{
    // The vertices as vertexPositions gives them, without the copy: a graph
    // line's extents are asked for several times while it is drawn.
    extents = ZcDbExtents();
    bool any = false;
    if (type_ == ZcDb::k3dSimplePoly) {
        for (const ZcDb3dPolylineVertex* v : vertices_) {
            if (v->isErased()) continue;
            extents.addPoint(v->position());
            any = true;
        }
    }
    return any ? Zcad::eOk : Zcad::eInvalidInput;
}

Zcad::ErrorStatus ZcDb3dPolyline::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // The vertices move with their polyline whether or not they are open:
    // they are parts of it.
    for (ZcDb3dPolylineVertex* v : vertices_) ZcDbInternals::movePoint(v, m);
    return Zcad::eOk;
}

resbuf* ZcDb3dPolyline::entGetGroups() const
{
    return zrxdb::GroupList().integer(70, 8 | (closed_ ? 1 : 0)).release();
}

void ZcDbObjectIterator::start(bool atEnd) { position_ = atEnd ? static_cast<long>(entities_.size()) - 1 : 0; }

bool ZcDbObjectIterator::done() const { return position_ < 0 || position_ >= static_cast<long>(entities_.size()); }

void ZcDbObjectIterator::step(bool backwards, bool skipDeleted)
{
    do {
        position_ += backwards ? -1 : 1;
    } while (skipDeleted && !done() && entities_[static_cast<size_t>(position_)]->isErased());
}

ZcDbEntity* ZcDbObjectIterator::entity() const { return done() ? nullptr : entities_[static_cast<size_t>(position_)]; }

ZcDbObjectId ZcDbObjectIterator::objectId() const
{
    return done() ? ZcDbObjectId::kNull : entities_[static_cast<size_t>(position_)]->objectId();
}

void ZcDbInternals::adoptSubObjects(ZcDbEntity* entity)
{
    auto* poly = ZcDb3dPolyline::cast(entity);
    if (poly == nullptr) return;
    for (ZcDb3dPolylineVertex* v : poly->vertices_) {
        if (!v->objectId().isNull()) continue;
        v->setPropertiesFrom(poly);
        add(poly->database(), v, poly->objectId());
        v->close();
    }
}

void ZcDbInternals::movePoint(ZcDb3dPolylineVertex* vertex, const ZcGeMatrix3d& m)
{
    vertex->position_.transformBy(m);
}
