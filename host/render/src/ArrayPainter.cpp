// Block references in rows and columns: only the copies in the picture's
// view are drawn, and only when each is at least a pixel and there are
// not more of them than a picture can show; otherwise the array is drawn
// as its outline with its first copy, and counted as simplified. The cost
// follows what can be seen, never the counts of rows and columns (32767
// by 32767 is a 218-byte file).
#include "Painter.h"

#include "dbblkref.h"
#include "dbextents.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {

namespace {

// Copies drawn whole in one picture of one array.
constexpr double kMostCopiesDrawn = 20000.0;

// The convex hull of the points, counter-clockwise (Andrew's monotone chain).
std::vector<ZcGePoint3d> hull(std::vector<ZcGePoint3d> points)
{
    std::sort(points.begin(), points.end(), [](const ZcGePoint3d& a, const ZcGePoint3d& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    auto turn = [](const ZcGePoint3d& o, const ZcGePoint3d& a, const ZcGePoint3d& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<ZcGePoint3d> out(2 * points.size());
    std::size_t k = 0;
    for (const ZcGePoint3d& p : points) {
        while (k >= 2 && turn(out[k - 2], out[k - 1], p) <= 0.0) --k;
        out[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(out[k - 2], out[k - 1], points[i]) <= 0.0) --k;
        out[k++] = points[i];
    }
    out.resize(k > 1 ? k - 1 : k);
    return out;
}

} // namespace

void Painter::blockArray(const ZcDbMInsertBlock& grid, const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& transform)
{
    ZcDbExtents first;
    if (grid.ZcDbBlockReference::getGeomExtents(first) != Zcad::eOk || first.isEmpty()) return;
    const ZcGePoint3d low = first.minPoint(), high = first.maxPoint();
    const ZcGeVector3d column = grid.copyOffset(0, 1), row = grid.copyOffset(1, 0);
    const double rows = grid.rows(), columns = grid.columns();

    // The world the page shows, from the part of the page cairo draws on.
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    const double viewLowX = (x1 - map_.left) / map_.scale + map_.window.minX;
    const double viewHighX = (x2 - map_.left) / map_.scale + map_.window.minX;
    const double viewLowY = (map_.bottom - y2) / map_.scale + map_.window.minY;
    const double viewHighY = (map_.bottom - y1) / map_.scale + map_.window.minY;

    // A copy at the offset i * row + j * column is in view when the offset
    // lies in the view less the first copy's box; the rows and columns of
    // the corners of that region bound those in view.
    double rowLow = 0.0, rowHigh = rows - 1, columnLow = 0.0, columnHigh = columns - 1;
    const double det = column.x * row.y - column.y * row.x;
    const double lengths = std::hypot(column.x, column.y) * std::hypot(row.x, row.y);
    if (lengths > 0.0 && std::fabs(det) > 1e-9 * lengths) {
        double iLow = HUGE_VAL, iHigh = -HUGE_VAL, jLow = HUGE_VAL, jHigh = -HUGE_VAL;
        for (double ox : {viewLowX - high.x, viewHighX - low.x})
            for (double oy : {viewLowY - high.y, viewHighY - low.y}) {
                const double j = (ox * row.y - oy * row.x) / det, i = (column.x * oy - column.y * ox) / det;
                iLow = std::min(iLow, i), iHigh = std::max(iHigh, i), jLow = std::min(jLow, j), jHigh = std::max(jHigh, j);
            }
        rowLow = std::max(0.0, std::ceil(iLow - 1e-9)), rowHigh = std::min(rows - 1, std::floor(iHigh + 1e-9));
        columnLow = std::max(0.0, std::ceil(jLow - 1e-9)), columnHigh = std::min(columns - 1, std::floor(jHigh + 1e-9));
        if (!(rowLow <= rowHigh && columnLow <= columnHigh)) return; // none in view
    }
    const double inView = (rowHigh - rowLow + 1) * (columnHigh - columnLow + 1);
    const double copyOnPage = std::max(high.x - low.x, high.y - low.y) * map_.scale;

    if (inView <= kMostCopiesDrawn && (copyOnPage >= 1.0 || inView == 1.0)) {
        for (double i = rowLow; i <= rowHigh; ++i)
            for (double j = columnLow; j <= columnHigh; ++j)
                if (!paintCopy(ids, ZcGeMatrix3d::translation(grid.copyOffset(static_cast<int>(i), static_cast<int>(j))) * transform))
                    return;
        return;
    }
    // Simplified: the outline around every copy, and the first copy.
    ++arraysSimplified_;
    std::vector<ZcGePoint3d> corners;
    for (const ZcGeVector3d& offset : {grid.copyOffset(0, 0), grid.copyOffset(0, grid.columns() - 1),
                                       grid.copyOffset(grid.rows() - 1, 0), grid.copyOffset(grid.rows() - 1, grid.columns() - 1)})
        for (double x : {low.x, high.x})
            for (double y : {low.y, high.y}) corners.emplace_back(x + offset.x, y + offset.y, 0.0);
    Stroke outline;
    outline.color = byBlock_ ? byBlock_->color : aciColor(7);
    polyline(hull(std::move(corners)), true, outline);
    paintCopy(ids, transform);
}

} // namespace render
