#pragma once

#include "dbentity.h"
#include "dbidar.h"
#include "gedblar.h"
#include "gept2dar.h"

#include <string>
#include <vector>

// A hatch: closed loops in the plane z = elevation (each a list of 2D
// vertices with bulges), filled with a pattern. A loop made from entity ids
// takes their outline (closed polylines, circles, closed 3D polylines, or
// lines, arcs and open polylines that join end to start) when it is
// appended and again at evaluateHatch. The stand-in records associativity
// but does not follow later changes of the boundary.
class ZcDbHatch : public ZcDbEntity {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbHatch)
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10 };
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
    // One edge of a boundary drawn as edges: a line from `start` to `end`,
    // or an arc about `center` of `radius` from `startAngle` to `endAngle`
    // (radians), counter-clockwise or, with `ccw` false, clockwise with
    // both angles measured clockwise from the X axis.
    struct Edge {
        enum Kind { kLine = 1, kCirArc = 2 };
        Kind kind = kLine;
        ZcGePoint2d start, end;
        ZcGePoint2d center;
        double radius = 0.0;
        double startAngle = 0.0, endAngle = 0.0;
        bool ccw = true;
    };

    ZcDbHatch() = default;
    ZcDbObject* clone() const override { return new ZcDbHatch(*this); }

    // The predefined patterns known to the stand-in: SOLID, ANSI31 ..
    // ANSI38, LINE, NET, DOTS, CROSS (any case). Others give eInvalidInput.
    Zcad::ErrorStatus setPattern(HatchPatternType type, const ZTCHAR* name);
    HatchPatternType patternType() const { return patternType_; }
    const ZTCHAR* patternName() const { return patternName_.c_str(); }
    bool isSolidFill() const;
    double patternScale() const { return patternScale_; }
    Zcad::ErrorStatus setPatternScale(double scale);
    double patternAngle() const { return patternAngle_; }
    Zcad::ErrorStatus setPatternAngle(double angle);
    // Lines of the pattern for drawing files and rendering: angle (radians),
    // base point, offset between lines and dashes, scaled and turned by the
    // hatch's pattern scale and angle.
    int numPatternDefinitions() const;
    Zcad::ErrorStatus getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY, double& offsetX,
                                             double& offsetY, ZcGeDoubleArray& dashes) const;
    HatchStyle hatchStyle() const { return style_; }
    Zcad::ErrorStatus setHatchStyle(HatchStyle style);

    bool associative() const { return associative_; }
    Zcad::ErrorStatus setAssociative(bool associative);
    double elevation() const { return elevation_; }
    Zcad::ErrorStatus setElevation(double elevation);
    ZcGeVector3d normal() const { return ZcGeVector3d::kZAxis; }

    // eInvalidInput for an empty list; eHatchNotClosed when the entities
    // do not form a closed outline; eWasErased / eNullObjectId for ids of
    // no live entity. The hatch is unchanged on failure.
    Zcad::ErrorStatus appendLoop(int loopType, const ZcDbObjectIdArray& ids);
    // Bulges: one per vertex, or none for straight segments.
    Zcad::ErrorStatus appendLoop(int loopType, const ZcGePoint2dArray& vertices, const ZcGeDoubleArray& bulges);
    Zcad::ErrorStatus removeLoopAt(int index);
    int numLoops() const { return static_cast<int>(loops_.size()); }
    Zcad::ErrorStatus getLoopAt(int index, int& loopType, ZcGePoint2dArray& vertices, ZcGeDoubleArray& bulges) const;
    Zcad::ErrorStatus getAssocObjIdsAt(int index, ZcDbObjectIdArray& ids) const;
    // The entities a loop follows, its outline left as it is (until
    // evaluateHatch takes it from them).
    Zcad::ErrorStatus setAssocObjIdsAt(int index, const ZcDbObjectIdArray& ids);
    // The edges a loop is drawn as in a drawing file, when it is one of
    // edges rather than a polyline: its outline (area, extents, painting)
    // stays the vertices and bulges it has. A loop given edges loses its
    // polyline flag; a loop taken again from its entities (evaluateHatch)
    // or mirrored loses its edges and is a polyline again.
    Zcad::ErrorStatus setLoopEdgesAt(int index, const std::vector<Edge>& edges);
    // Empty for a polyline loop.
    Zcad::ErrorStatus getLoopEdgesAt(int index, std::vector<Edge>& edges) const;
    // Takes the outline of id loops again from their entities.
    Zcad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);

    // The area of the external and outermost loops less that of the
    // others (holes); bulged segments count exactly.
    Zcad::ErrorStatus getArea(double& area) const;

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override;
    // Translations, rotations about Z, reflections and uniform scaling.
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& m) override;
    resbuf* entGetGroups() const override;

private:
    struct Loop {
        int type = kDefault;
        std::vector<ZcGePoint2d> vertices;
        std::vector<double> bulges;
        std::vector<ZcDbObjectId> ids;
        std::vector<Edge> edges;
    };
    Zcad::ErrorStatus outlineOf(const std::vector<ZcDbObjectId>& ids, Loop& loop) const;
    void transformEdges(Loop& loop, const ZcGeMatrix3d& m, bool mirrored) const;

    HatchPatternType patternType_ = kPreDefined;
    std::string patternName_ = "SOLID";
    double patternScale_ = 1.0;
    double patternAngle_ = 0.0;
    HatchStyle style_ = kNormal;
    bool associative_ = false;
    bool evaluated_ = false;
    double elevation_ = 0.0;
    std::vector<Loop> loops_;
};
