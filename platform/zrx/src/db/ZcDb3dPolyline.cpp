/*
 * Keeps a 3D polyline as one array of points, with a vertex object made only when one is asked for
 * or passed in by appendVertex. While a vertex object is attached, its reads and writes go through
 * polyline_ and index_ to that array, and made_ remembers the object under the same index. In a
 * drawing, runs_ ties vertex indices to slots and handles, so addVertices has to run before attach
 * can place an object. Erased vertices keep their point and index; vertexPositions, the extents
 * and the path leave them out.
 */
#include "GroupList.h"
#include "zrx/CurvePath.h"
#include "ZcDbInternals.h"
#include "db3dpoly.h"

#include <algorithm>

ZCRX_DEFINE_MEMBERS(ZcDb3dPolylineVertex, ZcDbEntity, "VERTEX")
ZCRX_DEFINE_MEMBERS(ZcDb3dPolyline, ZcDbCurve, "POLYLINE")

ZcDbObject* ZcDb3dPolylineVertex::clone() const
{
    auto* copy = new ZcDb3dPolylineVertex(*this);
    // The vertex's own position_ may be out of date while it is attached, so the copy takes the
    // point from position().
    copy->position_ = position();
    // Still linked, the copy would read and move the original's point in the polyline.
    copy->polyline_ = nullptr;
    copy->index_ = 0;
    return copy;
}

ZcGePoint3d ZcDb3dPolylineVertex::position() const
{
    return polyline_ != nullptr ? polyline_->positions()[index_] : position_;
}

ZcGePoint3d& ZcDb3dPolylineVertex::place()
{
    // Asks for positionsToWrite, not positions, because the point array may be shared with an
    // array that vertexPositions gave out.
    return polyline_ != nullptr ? polyline_->positionsToWrite()[index_] : position_;
}

Zcad::ErrorStatus ZcDb3dPolylineVertex::setPosition(const ZcGePoint3d& position)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // A vertex moved on its own changes the polyline's shape, so the change is counted there,
    // though only the vertex was checked for writing.
    if (polyline_ != nullptr) ++polyline_->edits_;
    place() = position;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolylineVertex::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    extents.addPoint(position());
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolylineVertex::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (polyline_ != nullptr) ++polyline_->edits_;
    place().transformBy(m);
    return Zcad::eOk;
}

resbuf* ZcDb3dPolylineVertex::entGetGroups() const { return zrxdb::GroupList().point(10, position()).release(); }

ZcDb3dPolyline::ZcDb3dPolyline(ZcDb::Poly3dType type, const ZcArray<ZcGePoint3d>& vertices, bool closed)
    : type_(type), points_(vertices), closed_(closed)
{
}

// Copies the shape only: runs_ and made_ are not taken over, so the copy has no slots, handles or
// vertex objects of the original. Erased vertices are dropped and the later ones move down: with
// vertex 2 of five erased, the copy has four and the old vertex 3 is its vertex 2.
ZcDb3dPolyline::ZcDb3dPolyline(const ZcDb3dPolyline& other) : ZcDbCurve(other), type_(other.type_), closed_(other.closed_)
{
    if (!other.anyErased()) {
        points_ = other.points_;
        return;
    }
    for (std::uint32_t i = 0; i < other.positions().size(); ++i)
        if (!other.vertexErased(i)) points_.append(other.positions()[i]);
}

ZcDb3dPolyline::~ZcDb3dPolyline()
{
    // In a drawing the vertex objects belong to the drawing like every
    // object.
    if (objectId().isNull())
        for (ZcDb3dPolylineVertex* v : made_) delete v;
}

ZcDbObject* ZcDb3dPolyline::clone() const { return new ZcDb3dPolyline(*this); }

// Finds the run holding a vertex by binary search, which needs runs_ ordered by firstVertex. With
// runs of 3 from vertex 0 and 2 from vertex 3, vertex 4 falls in the second (4 - 3 = 1, below 2),
// while vertex 5 is past its end and gives null.
const ZcDb3dPolyline::Run* ZcDb3dPolyline::runOf(std::uint32_t vertex) const
{
    auto after = std::upper_bound(runs_.begin(), runs_.end(), vertex,
                                  [](std::uint32_t v, const Run& run) { return v < run.firstVertex; });
    if (after == runs_.begin()) return nullptr;
    const Run& run = *std::prev(after);
    return vertex - run.firstVertex < run.count ? &run : nullptr;
}

// Works without making the vertex object: a run with firstVertex 3 and firstSlot 100 puts vertex 4
// in slot 101. Outside a drawing, or for a vertex in no run, the id is null.
ZcDbObjectId ZcDb3dPolyline::vertexId(std::uint32_t vertex) const
{
    const Run* run = database() != nullptr ? runOf(vertex) : nullptr;
    if (run == nullptr) return ZcDbObjectId::kNull;
    return ZcDbInternals::makeId(ZcDbInternals::databaseNumber(objectId()), run->firstSlot + (vertex - run->firstVertex));
}

// Links an object to its point and, if the vertex has a run, places it in the drawing. It can be
// called again for the same object, as adoptSubObjects does once the polyline has runs. The index
// must be below the number of positions, since made_ is sized from them.
void ZcDb3dPolyline::attach(ZcDb3dPolylineVertex* vertex, std::uint32_t index) const
{
    vertex->polyline_ = const_cast<ZcDb3dPolyline*>(this);
    vertex->index_ = index;
    if (made_.size() < positions().size()) made_.resize(positions().size());
    made_[index] = vertex;
    const Run* run = database() != nullptr ? runOf(index) : nullptr;
    if (run == nullptr) return;
    // Made while it belongs to no drawing, so that it can take the
    // polyline's properties; closed once placed.
    vertex->setPropertiesFrom(this);
    std::uint32_t offset = index - run->firstVertex;
    ZcDbInternals::placeVertex(database(), vertex,
                               ZcDbInternals::makeId(ZcDbInternals::databaseNumber(objectId()), run->firstSlot + offset),
                               run->firstHandle + offset, objectId());
}

// Gives the same object on each call for a vertex, as attach records it in made_. A new object
// needs no position set, because it reads the polyline's. The result belongs to the drawing, or to
// the polyline when that is in none.
ZcDb3dPolylineVertex* ZcDb3dPolyline::vertexObject(std::uint32_t vertex) const
{
    if (vertex >= positions().size()) return nullptr;
    if (vertex < made_.size() && made_[vertex] != nullptr) return made_[vertex];
    auto* made = new ZcDb3dPolylineVertex;
    attach(made, vertex);
    return made;
}

// A vertex without an object counts as not erased, since the flag lives in the object.
bool ZcDb3dPolyline::vertexErased(std::uint32_t vertex) const
{
    return vertex < made_.size() && made_[vertex] != nullptr && made_[vertex]->isErased();
}

bool ZcDb3dPolyline::anyErased() const
{
    return std::any_of(made_.begin(), made_.end(), [](const ZcDb3dPolylineVertex* v) { return v != nullptr && v->isErased(); });
}

Zcad::ErrorStatus ZcDb3dPolyline::appendVertex(ZcDbObjectId& id, ZcDb3dPolylineVertex* vertex)
{
    id = ZcDbObjectId::kNull;
    if (vertex == nullptr) return Zcad::eNullEntityPointer;
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (type_ != ZcDb::k3dSimplePoly) return Zcad::eNotImplementedYet;
    if (!vertex->objectId().isNull() || vertex->polyline_ != nullptr) return Zcad::eAlreadyInDb;
    // Taken before the point is added, so it is the index of the new last vertex.
    auto index = static_cast<std::uint32_t>(positions().size());
    // The vertex is not attached yet, so position_ is still its real position. The point has to be
    // in the array before attach, which sizes made_ by it.
    points_.append(vertex->position_);
    ++edits_;
    // Gives the vertex its slot and handle first; without a run, attach would leave it outside the
    // drawing and the id below would be null.
    if (database() != nullptr) ZcDbInternals::addVertices(database(), this, index, 1);
    attach(vertex, index);
    id = vertexId(index);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolyline::appendVertex(ZcDb3dPolylineVertex* vertex)
{
    ZcDbObjectId ignored;
    return appendVertex(ignored, vertex);
}

ZcDbObjectIterator* ZcDb3dPolyline::vertexIterator() const { return new ZcDbObjectIterator(this); }

ZcArray<ZcGePoint3d> ZcDb3dPolyline::vertexPositions() const
{
    if (type_ != ZcDb::k3dSimplePoly) return ZcArray<ZcGePoint3d>();
    // With no vertex erased the positions are the polyline's own, shared
    // until one of the two changes: a writer going through a graph line's
    // million vertices takes no copy of them.
    if (!anyErased()) return points_;
    // From here an index in the result need not match the vertex index, since erased vertices
    // leave no gap.
    ZcArray<ZcGePoint3d> points(static_cast<int>(positions().size()));
    for (std::uint32_t i = 0; i < positions().size(); ++i)
        if (!vertexErased(i)) points.append(positions()[i]);
    return points;
}

Zcad::ErrorStatus ZcDb3dPolyline::makeClosed()
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    closed_ = true;
    ++edits_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDb3dPolyline::getGeomExtents(ZcDbExtents& extents) const
{
    // The vertices as vertexPositions gives them, without the copy: a graph
    // line's extents are asked for several times while it is drawn.
    extents = ZcDbExtents();
    bool any = false;
    if (type_ == ZcDb::k3dSimplePoly) {
        // Asked once, so that a polyline with nothing erased skips the lookup for each point.
        bool erased = anyErased();
        const std::vector<ZcGePoint3d>& points = positions();
        for (std::uint32_t i = 0; i < points.size(); ++i) {
            if (erased && vertexErased(i)) continue;
            extents.addPoint(points[i]);
            any = true;
        }
    }
    // With no vertex left, or another type than k3dSimplePoly, the extents stay empty and the
    // caller gets an error.
    return any ? Zcad::eOk : Zcad::eInvalidInput;
}

Zcad::ErrorStatus ZcDb3dPolyline::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // The vertices move with their polyline whether or not they are open:
    // they are parts of it.
    for (ZcGePoint3d& p : positionsToWrite()) p.transformBy(m);
    ++edits_;
    return Zcad::eOk;
}

resbuf* ZcDb3dPolyline::entGetGroups() const
{
    return zrxdb::GroupList().integer(70, 8 | (closed_ ? 1 : 0)).release();
}

// The count is fixed here, so vertices appended later are not visited.
ZcDbObjectIterator::ZcDbObjectIterator(const ZcDb3dPolyline* polyline)
    : polyline_(polyline), count_(static_cast<long>(polyline->positions().size()))
{
}

// On an empty polyline, starting at the end gives -1 and at the beginning 0, and done() is true
// for both.
void ZcDbObjectIterator::start(bool atEnd) { position_ = atEnd ? count_ - 1 : 0; }

bool ZcDbObjectIterator::done() const { return position_ < 0 || position_ >= count_; }

void ZcDbObjectIterator::step(bool backwards, bool skipDeleted)
{
    // Moves at least one place, then on over erased vertices if asked; done() is tested before
    // vertexErased so that a position outside the range is never looked up.
    do {
        position_ += backwards ? -1 : 1;
    } while (skipDeleted && !done() && polyline_->vertexErased(static_cast<std::uint32_t>(position_)));
}

ZcDbEntity* ZcDbObjectIterator::entity() const
{
    return done() ? nullptr : polyline_->vertexObject(static_cast<std::uint32_t>(position_));
}

ZcDbObjectId ZcDbObjectIterator::objectId() const
{
    return done() ? ZcDbObjectId::kNull : polyline_->vertexId(static_cast<std::uint32_t>(position_));
}

void ZcDbInternals::adoptSubObjects(ZcDbEntity* entity)
{
    auto* poly = ZcDb3dPolyline::cast(entity);
    if (poly == nullptr || poly->positions().empty()) return;
    // One run covers all the vertices, so their slots and handles are consecutive. The polyline
    // must already be in its database, which addVertices uses unchecked.
    addVertices(poly->database(), poly, 0, static_cast<std::uint32_t>(poly->positions().size()));
    // Vertex objects made before are placed in the drawing now.
    for (std::uint32_t i = 0; i < poly->made_.size(); ++i)
        if (ZcDb3dPolylineVertex* v = poly->made_[i]) poly->attach(v, i);
}

// Points straight into the polyline when nothing has to be left out, otherwise into copy. The
// caller must keep copy alive and the polyline unchanged while using the pointer.
const ZcGePoint3d* ZcDbInternals::vertexPoints(const ZcDb3dPolyline* poly, std::size_t& count, ZcArray<ZcGePoint3d>& copy)
{
    if (poly->type_ == ZcDb::k3dSimplePoly && !poly->anyErased()) {
        count = poly->positions().size();
        return poly->positions().data();
    }
    copy = poly->vertexPositions();
    count = static_cast<std::size_t>(copy.length());
    return copy.asArrayPtr();
}

namespace {

// Straight pieces from vertex to vertex (and back to the first when
// closed), kept until the vertices change (ZcDbInternals::keptChain).
void polyline3dPath(const ZcDbCurve& curve, zrxdb::Path& path)
{
    ZcArray<ZcGePoint3d> copy;
    std::size_t n = 0;
    const auto& poly = static_cast<const ZcDb3dPolyline&>(curve);
    const ZcGePoint3d* at = ZcDbInternals::vertexPoints(&poly, n, copy);
    zrxdb::chainPoints(std::vector<ZcGePoint3d>(at, at + n), poly.isClosed(), path);
}

std::shared_ptr<const zrxdb::Path> kept3dPath(const ZcDbCurve& curve)
{
    return ZcDbInternals::keptChain(static_cast<const ZcDb3dPolyline&>(curve));
}

// Its vertices seen from above, straight from one to the next.
bool polyline3dBoundary(const ZcDbCurve& curve, zrxdb::BoundaryPiece& piece)
{
    const auto& poly = static_cast<const ZcDb3dPolyline&>(curve);
    auto positions = poly.vertexPositions();
    for (int i = 0; i < positions.length(); ++i) piece.points.push_back(positions[i].convert2d());
    if (poly.isClosed() && !piece.points.empty()) piece.points.push_back(piece.points.front());
    // One straight piece fewer than points: four vertices closed make five points and four zero
    // bulges. The empty case is apart because size() - 1 would wrap round.
    piece.bulges.assign(piece.points.empty() ? 0 : piece.points.size() - 1, 0.0);
    return !piece.points.empty();
}

const zrxdb::PathRegistration registered(ZcDb3dPolyline::desc(), polyline3dPath, kept3dPath, polyline3dBoundary);

} // namespace
