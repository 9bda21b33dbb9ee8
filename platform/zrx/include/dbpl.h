#pragma once

#include "dbcurve.h"
#include "gept2d.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zrxdb {
struct Path;
}

// A lightweight polyline: 2D vertices in the plane of its normal at its
// elevation, each starting a segment that is straight (bulge 0) or a
// circular arc (bulge = tan(included angle / 4), positive counter-clockwise).
// The parameter is i at vertex i and runs linearly in length along straight
// segments and in angle along arc segments; the end parameter is numVerts-1,
// or numVerts when closed.
class ZcDbPolyline : public ZcDbCurve {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbPolyline)
    explicit ZcDbPolyline(unsigned int reservedVertices = 0);
    ZcDbObject* clone() const override { return new ZcDbPolyline(*this); }

    unsigned int numVerts() const { return static_cast<unsigned int>(vertices_.size()); }
    // Inserts a vertex before position `index`; an index at or past the
    // end appends. A width of -1 means the default width 0; other negative
    // widths give eInvalidInput.
    Zcad::ErrorStatus addVertexAt(unsigned int index, const ZcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Zcad::ErrorStatus removeVertexAt(unsigned int index);
    // Vertex statuses: eInvalidIndex for a position that is not a vertex.
    Zcad::ErrorStatus getPointAt(unsigned int index, ZcGePoint3d& point) const;
    Zcad::ErrorStatus getPointAt(unsigned int index, ZcGePoint2d& point) const;
    Zcad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Zcad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Zcad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    // Negative widths give eInvalidInput.
    Zcad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);

    void setClosed(bool closed);
    double elevation() const { return elevation_; }
    Zcad::ErrorStatus setElevation(double elevation);
    ZcGeVector3d normal() const { return normal_; }

    bool isClosed() const override { return closed_; }
    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    // Keeps the polyline in a plane parallel to its own: translations,
    // rotations about the normal, reflections and scaling in that plane
    // (uniform when it has arc segments); eNotApplicable or
    // eCannotScaleNonUniformly otherwise.
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    friend class ZcDbInternals;
    struct Vertex {
        ZcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };
    std::vector<Vertex> vertices_;
    bool closed_ = false;
    double elevation_ = 0.0;
    ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
    // Counts the changes of its vertices, closure, elevation or place.
    std::uint32_t edits_ = 0;
    // The plane's axes and unit normal of normal_ as it was when they were
    // found: getPointAt is asked vertex by vertex.
    struct PlaneAxes {
        ZcGeVector3d of, x, y, unit;
        bool found = false;
    };
    mutable PlaneAxes axes_;
    const PlaneAxes& planeAxes() const;
    // The segment chain of the curve queries, kept while edits_ stays (see
    // ZcDbInternals::keptChain); a copy of the polyline does not take it.
    struct KeptChain {
        std::shared_ptr<const zrxdb::Path> path;
        const ZcDbPolyline* of = nullptr;
        std::uint32_t edits = 0;
    };
    mutable KeptChain chain_;
};
