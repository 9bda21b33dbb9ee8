#pragma once

#include "dbcurve.h"

#include <vector>

// A leader: a line through its vertices with an arrowhead at the first.
// The arrowhead is a closed triangle of length dimasz * dimscale along the
// first segment and a third of that across it.
class ZcDbLeader : public ZcDbCurve {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbLeader)
    ZcDbLeader();
    ZcDbObject* clone() const override { return new ZcDbLeader(*this); }

    // Appending a vertex needs write access (false otherwise).
    bool appendVertex(const ZcGePoint3d& point);
    int numVertices() const { return static_cast<int>(vertices_.size()); }
    // The origin for a position that is not a vertex.
    ZcGePoint3d vertexAt(int index) const;
    ZcGeVector3d normal() const { return normal_; }

    bool hasArrowHead() const { return arrowHead_; }
    void enableArrowHead();
    void disableArrowHead();
    double dimasz() const { return dimasz_; }
    // Not negative (eInvalidInput).
    Zcad::ErrorStatus setDimasz(double size);
    double dimscale() const { return dimscale_; }
    Zcad::ErrorStatus setDimscale(double scale);
    double arrowLength() const { return dimasz_ * dimscale_; }

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    std::vector<ZcGePoint3d> vertices_;
    ZcGeVector3d normal_ = ZcGeVector3d::kZAxis;
    bool arrowHead_ = true;
    double dimasz_;
    double dimscale_;
};
