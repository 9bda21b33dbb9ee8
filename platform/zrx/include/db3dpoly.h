#pragma once

#include "dbcurve.h"
#include "dbobjiter.h"

#include <vector>

// One vertex of a 3D polyline, an object of its own once the polyline is
// in a drawing (opened by id to move it).
class ZcDb3dPolylineVertex : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(ZcDb3dPolylineVertex)
    ZcDb3dPolylineVertex() = default;
    explicit ZcDb3dPolylineVertex(const ZcGePoint3d& position) : position_(position) {}
    ZcDbObject* clone() const override { return new ZcDb3dPolylineVertex(*this); }

    ZcGePoint3d position() const { return position_; }
    Zcad::ErrorStatus setPosition(const ZcGePoint3d& position);
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    friend class ZcDbInternals;
    ZcGePoint3d position_;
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
    ZcDb3dPolyline(const ZcDb3dPolyline& other);

    ZcDb::Poly3dType type_ = ZcDb::k3dSimplePoly;
    std::vector<ZcDb3dPolylineVertex*> vertices_; // owned until the polyline joins a drawing
    bool closed_ = false;
};
