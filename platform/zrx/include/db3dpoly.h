#pragma once

#include "dbcurve.h"
#include "dbobjiter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zrxdb {
struct Path;
}

class ZcDb3dPolyline;

// One vertex of a 3D polyline. In a drawing each vertex has an id and a
// handle of its own and opens by id like any object; its position is the
// polyline's (a vertex object is made when the vertex is first opened).
class ZcDb3dPolylineVertex : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(ZcDb3dPolylineVertex)
    ZcDb3dPolylineVertex() = default;
    explicit ZcDb3dPolylineVertex(const ZcGePoint3d& position) : position_(position) {}
    ZcDbObject* clone() const override;

    ZcGePoint3d position() const;
    Zcad::ErrorStatus setPosition(const ZcGePoint3d& position);
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    friend class ZcDbInternals;
    friend class ZcDb3dPolyline;
    ZcGePoint3d& place();

    ZcGePoint3d position_;                 // while the vertex belongs to no polyline
    ZcDb3dPolyline* polyline_ = nullptr;   // the polyline whose position this is
    std::uint32_t index_ = 0;
};

// A 3D polyline of straight segments (the simple kind; the spline kinds are
// refused with eNotImplementedYet by appendVertex and give no segments).
// The parameter is i at vertex i, linear in length along each segment.
class ZcDb3dPolyline : public ZcDbCurve {
public:
    ZCRX_DECLARE_MEMBERS(ZcDb3dPolyline)
    ZcDb3dPolyline() = default;
    ZcDb3dPolyline(ZcDb::Poly3dType type, const ZcArray<ZcGePoint3d>& vertices, bool closed = false);
    ~ZcDb3dPolyline() override;
    ZcDbObject* clone() const override;

    ZcDb::Poly3dType polyType() const { return type_; }
    // The polyline takes the vertex; in a drawing the vertex gets its own
    // id (the polyline must be open for write).
    Zcad::ErrorStatus appendVertex(ZcDbObjectId& id, ZcDb3dPolylineVertex* vertex);
    Zcad::ErrorStatus appendVertex(ZcDb3dPolylineVertex* vertex);
    // The caller deletes the iterator.
    ZcDbObjectIterator* vertexIterator() const;
    // Positions of the unerased vertices, in order.
    ZcArray<ZcGePoint3d> vertexPositions() const;
    Zcad::ErrorStatus makeClosed();

    bool isClosed() const override { return closed_; }
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    friend class ZcDbInternals;
    friend class ZcDbObjectIterator;
    friend class ZcDb3dPolylineVertex;
    ZcDb3dPolyline(const ZcDb3dPolyline& other);

    // Vertices in a drawing take consecutive object slots and handles, a
    // run at a time (one run when the vertices came together).
    struct Run {
        std::uint32_t firstVertex;
        std::uint32_t firstSlot;
        std::uint64_t firstHandle;
        std::uint32_t count;
    };
    const Run* runOf(std::uint32_t vertex) const;
    ZcDbObjectId vertexId(std::uint32_t vertex) const;
    // The vertex object, made on first need.
    ZcDb3dPolylineVertex* vertexObject(std::uint32_t vertex) const;
    bool vertexErased(std::uint32_t vertex) const;
    bool anyErased() const;
    // Puts a vertex object (the caller's, or one made on first need) in
    // place of vertex `index`.
    void attach(ZcDb3dPolylineVertex* vertex, std::uint32_t index) const;

    // The vertex positions, to read and to change; a copy of the polyline
    // (an undo step's) and the array it was made from share them until
    // one of them changes.
    const std::vector<ZcGePoint3d>& positions() const { return points_.view(); }
    std::vector<ZcGePoint3d>& positionsToWrite() { return points_.mine(); }

    ZcDb::Poly3dType type_ = ZcDb::k3dSimplePoly;
    ZcArray<ZcGePoint3d> points_;
    std::vector<Run> runs_;
    // Vertex objects made so far, by vertex (empty until one is made);
    // owned by the drawing once the polyline is in one, by the polyline
    // before.
    mutable std::vector<ZcDb3dPolylineVertex*> made_;
    bool closed_ = false;
    // Counts the changes of what the segment chain is made of: vertices
    // appended, moved, erased or brought back, the polyline closed or
    // transformed, its vertex objects exchanged by an undo step.
    std::uint32_t edits_ = 0;
    // The segment chain of the curve queries, kept while edits_ stays
    // (see ZcDbInternals::keptChain); a copy of the polyline does not take it.
    struct KeptChain {
        std::shared_ptr<const zrxdb::Path> path;
        const ZcDb3dPolyline* of = nullptr;
        std::uint32_t edits = 0;
    };
    mutable KeptChain chain_;
};
