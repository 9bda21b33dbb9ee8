// The entity under the pick box, from the index: what the prompt's pick
// takes, found in the cells near the cursor.

#include "snap/Snap.h"

#include "SnapIndex.h"

#include "dbentity.h"
#include "zrx/Selection.h"

#include <algorithm>
#include <cmath>

namespace snap {

namespace {

class NearestEntity {
public:
    explicit NearestEntity(double pickBox) : pickBox_(pickBox) {}
    // As the prompt's pick decides: the nearest within the pick box, on a
    // tie the one drawn last.
    void consider(ZcDbObjectId id, std::uint32_t order, double distance)
    {
        if (!(distance <= pickBox_)) return;
        if (found_.isNull() || distance < distance_ || (distance == distance_ && order > order_)) {
            found_ = id;
            order_ = order;
            distance_ = distance;
        }
    }
    ZcDbObjectId found() const { return found_; }

private:
    double pickBox_;
    ZcDbObjectId found_;
    std::uint32_t order_ = 0;
    double distance_ = 0.0;
};

double boxDistance(const Area& box, const ZcGePoint3d& p)
{
    double dx = std::max({box.minX - p.x, 0.0, p.x - box.maxX});
    double dy = std::max({box.minY - p.y, 0.0, p.y - box.maxY});
    return std::hypot(dx, dy);
}

// Distance from p to a piece seen from above, as the prompt's pick
// computes it, so that both decide alike at the pick box's edge.
double pieceDistance(const ZcGePoint3d& p, const ZcGePoint3d& a, const ZcGePoint3d& b)
{
    return zrx::pickSegmentDistance({p.x, p.y}, {a.x, a.y}, {b.x, b.y});
}

} // namespace

ZcDbObjectId entityAt(ZcDbDatabase& db, const ZcGePoint3d& cursorWorld, double pickBox)
{
    if (!(pickBox >= 0.0) || !std::isfinite(cursorWorld.x) || !std::isfinite(cursorWorld.y)) return {};
    const SnapIndex& index = SnapIndex::of(db);
    const ZcGePoint3d p(cursorWorld.x, cursorWorld.y, 0.0);
    const Area area{p.x - pickBox, p.y - pickBox, p.x + pickBox, p.y + pickBox};
    NearestEntity nearest(pickBox);

    std::vector<PieceRef> pieces;
    index.piecesIn(area, pieces);
    for (const PieceRef& ref : pieces) {
        const Source& source = index.sources()[ref.source];
        if (!source.pickedAsIs) continue;
        nearest.consider(source.id, source.order, pieceDistance(p, source.vertices[ref.index], source.vertices[ref.index + 1]));
    }
    std::vector<std::uint32_t> points;
    index.keyPointsIn(area, points);
    for (std::uint32_t i : points) {
        const KeyPoint& point = index.keyPoints()[i];
        const Source& source = index.sources()[point.source];
        if (source.pickedAsIs && source.vertices.empty())
            nearest.consider(source.id, source.order, std::hypot(point.point.x - p.x, point.point.y - p.y));
    }
    // The others are measured as the pick measures them, each once; their
    // boxes hold their outlines, so a box beyond the pick box holds none.
    std::vector<std::uint32_t> outlines;
    index.pickOutlinesIn(area, outlines);
    std::sort(outlines.begin(), outlines.end());
    outlines.erase(std::unique(outlines.begin(), outlines.end()), outlines.end());
    for (std::uint32_t i : outlines) {
        const PickOutline& outline = index.pickOutlines()[i];
        if (!(boxDistance(outline.box, p) <= pickBox)) continue;
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, outline.id, ZcDb::kForRead) != Zcad::eOk) continue;
        double distance = zrx::pickDistance(*entity, {p.x, p.y});
        entity->close();
        nearest.consider(outline.id, outline.order, distance);
    }
    return nearest.found();
}

} // namespace snap
