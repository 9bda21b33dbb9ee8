#include "SnapIndex.h"

#include "dbentity.h"
#include "dbextents.h"
#include "zrx/Drawings.h"
#include "zrx/Selection.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace snap {

namespace {

// No more cells than this, nor more than the pieces and points filed, nor
// more than this many along either side.
constexpr double kMostCells = 2.0e6;
constexpr int kMostAlongSide = 4096;
// An outline whose box spans more cells than this is read by every query.
constexpr std::size_t kWideOutlineCells = 256;

bool finite(const Area& a)
{
    return std::isfinite(a.minX) && std::isfinite(a.minY) && std::isfinite(a.maxX) && std::isfinite(a.maxY);
}

Area boxOf(const zrxdb::Segment& piece)
{
    if (!piece.arc) {
        return {std::min(piece.start.x, piece.end.x), std::min(piece.start.y, piece.end.y),
                std::max(piece.start.x, piece.end.x), std::max(piece.start.y, piece.end.y)};
    }
    // The whole circle's box: an arc is filed in a few cells too many at
    // worst.
    return {piece.center.x - piece.radius, piece.center.y - piece.radius, piece.center.x + piece.radius,
            piece.center.y + piece.radius};
}

} // namespace

SnapIndex::SnapIndex(ZcDbDatabase& db)
{
    std::uint32_t order = 0;
    zrx::forEachVisibleEntity(db, [&](ZcDbObjectId id, const ZcDbEntity& entity) {
        std::size_t first = sources_.size();
        addEntity(id, order, entity, sources_, points_);
        bool asIs = std::any_of(sources_.begin() + static_cast<std::ptrdiff_t>(first), sources_.end(),
                                [](const Source& s) { return s.pickedAsIs; });
        ZcDbExtents extents;
        if (!asIs && entity.getGeomExtents(extents) == Zcad::eOk && !extents.isEmpty()) {
            outlines_.push_back(
                {id, order, {extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y}});
        }
        ++order;
    });
    for (const Source& s : sources_) pieces_ += s.pieceCount();
    layOut();
    file();
}

const SnapIndex& SnapIndex::of(ZcDbDatabase& db)
{
    struct Cached {
        ZcDbDatabase* db = nullptr;
        std::uint64_t changes = 0;
        std::unique_ptr<SnapIndex> index;
    };
    static Cached cached;
    // A drawing made at the address of a deleted one has added objects, so
    // the count of changes tells the two apart.
    if (cached.index == nullptr || cached.db != &db || cached.changes != zrx::drawingChanges()) {
        cached.index.reset();
        cached.index = std::make_unique<SnapIndex>(db);
        cached.db = &db;
        cached.changes = zrx::drawingChanges();
    }
    return *cached.index;
}

void SnapIndex::layOut()
{
    bool any = false;
    Area all{0, 0, 0, 0};
    auto take = [&](const Area& a) {
        if (!finite(a)) return;
        if (!any) all = a;
        all = {std::min(all.minX, a.minX), std::min(all.minY, a.minY), std::max(all.maxX, a.maxX), std::max(all.maxY, a.maxY)};
        any = true;
    };
    for (const Source& s : sources_)
        for (std::size_t i = 0; i < s.pieceCount(); ++i) take(boxOf(s.piece(i)));
    for (const KeyPoint& p : points_) take({p.point.x, p.point.y, p.point.x, p.point.y});
    for (const PickOutline& o : outlines_) take(o.box);
    double width = all.maxX - all.minX, height = all.maxY - all.minY;
    // A drawing that is a line (or a point) has a side of nothing: give it
    // one of a part of the other, so that cells have a size.
    double side = std::max({width, height, 1e-9 * std::max(std::fabs(all.minX), std::fabs(all.minY)), 1e-12});
    width = std::max(width, side * 1e-6);
    height = std::max(height, side * 1e-6);
    double wanted = std::clamp(static_cast<double>(pieces_ + points_.size()), 1.0, kMostCells);
    double cell = std::sqrt(width * height / wanted);
    columns_ = static_cast<int>(std::clamp(std::ceil(width / cell), 1.0, static_cast<double>(kMostAlongSide)));
    rows_ = static_cast<int>(std::clamp(std::ceil(height / cell), 1.0, static_cast<double>(kMostAlongSide)));
    left_ = all.minX;
    bottom_ = all.minY;
    cellWidth_ = width / columns_;
    cellHeight_ = height / rows_;
}

SnapIndex::Span SnapIndex::columnsOf(double minX, double maxX) const
{
    auto at = [&](double x) {
        double c = std::floor((x - left_) / cellWidth_);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(columns_ - 1)));
    };
    return {at(minX), at(maxX)};
}

SnapIndex::Span SnapIndex::rowsOf(double minY, double maxY) const
{
    auto at = [&](double y) {
        double r = std::floor((y - bottom_) / cellHeight_);
        return static_cast<int>(std::clamp(r, 0.0, static_cast<double>(rows_ - 1)));
    };
    return {at(minY), at(maxY)};
}

template <class Visit>
void SnapIndex::cellsIn(const Area& area, Visit&& visit) const
{
    Span columns = columnsOf(area.minX, area.maxX), rows = rowsOf(area.minY, area.maxY);
    for (int r = rows.first; r <= rows.last; ++r)
        for (int c = columns.first; c <= columns.last; ++c) visit(static_cast<std::size_t>(r) * columns_ + c);
}

// The cells a piece passes through: for a straight piece, column by
// column, the rows between its heights at the column's sides (widened by a
// little, so that rounding never leaves out a cell it touches); for an arc,
// the cells of its circle's box.
template <class Visit>
void SnapIndex::cellsOfPiece(const zrxdb::Segment& piece, Visit&& visit) const
{
    Area box = boxOf(piece);
    if (!finite(box)) return;
    Span columns = columnsOf(box.minX, box.maxX);
    const double dx = piece.end.x - piece.start.x, dy = piece.end.y - piece.start.y;
    const double pad = cellHeight_ * 1e-6;
    for (int c = columns.first; c <= columns.last; ++c) {
        double low = box.minY, high = box.maxY;
        if (!piece.arc && dx != 0.0 && columns.first != columns.last) {
            double x0 = std::max(box.minX, left_ + c * cellWidth_), x1 = std::min(box.maxX, left_ + (c + 1) * cellWidth_);
            double y0 = piece.start.y + dy * ((x0 - piece.start.x) / dx), y1 = piece.start.y + dy * ((x1 - piece.start.x) / dx);
            low = std::max(box.minY, std::min(y0, y1) - pad);
            high = std::min(box.maxY, std::max(y0, y1) + pad);
        }
        Span rows = rowsOf(low, high);
        for (int r = rows.first; r <= rows.last; ++r) visit(static_cast<std::size_t>(r) * columns_ + c);
    }
}

void SnapIndex::file()
{
    const std::size_t cells = cellCount();
    pieceStart_.assign(cells + 1, 0);
    pointStart_.assign(cells + 1, 0);
    // Twice over the pieces: first to count each cell's entries, then to
    // put them in their places.
    for (const Source& s : sources_)
        for (std::size_t i = 0; i < s.pieceCount(); ++i) cellsOfPiece(s.piece(i), [&](std::size_t k) { ++pieceStart_[k + 1]; });
    for (const KeyPoint& p : points_) {
        if (!std::isfinite(p.point.x) || !std::isfinite(p.point.y)) continue;
        ++pointStart_[rowsOf(p.point.y, p.point.y).first * static_cast<std::size_t>(columns_) + columnsOf(p.point.x, p.point.x).first + 1];
    }
    for (std::size_t k = 0; k < cells; ++k) {
        pieceStart_[k + 1] += pieceStart_[k];
        pointStart_[k + 1] += pointStart_[k];
    }
    pieceEntries_.resize(pieceStart_[cells]);
    pointEntries_.resize(pointStart_[cells]);
    std::vector<std::uint32_t> next(pieceStart_.begin(), pieceStart_.end() - 1);
    for (std::uint32_t source = 0; source < sources_.size(); ++source) {
        const Source& s = sources_[source];
        for (std::size_t i = 0; i < s.pieceCount(); ++i)
            cellsOfPiece(s.piece(i), [&](std::size_t k) { pieceEntries_[next[k]++] = {source, static_cast<std::uint32_t>(i)}; });
    }
    next.assign(pointStart_.begin(), pointStart_.end() - 1);
    for (std::uint32_t i = 0; i < points_.size(); ++i) {
        const ZcGePoint3d& p = points_[i].point;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        std::size_t k = rowsOf(p.y, p.y).first * static_cast<std::size_t>(columns_) + columnsOf(p.x, p.x).first;
        pointEntries_[next[k]++] = i;
    }

    outlineStart_.assign(cells + 1, 0);
    std::vector<std::uint32_t> filed;
    for (std::uint32_t i = 0; i < outlines_.size(); ++i) {
        const Area& box = outlines_[i].box;
        if (!finite(box)) continue;
        Span columns = columnsOf(box.minX, box.maxX), rows = rowsOf(box.minY, box.maxY);
        std::size_t spanned = static_cast<std::size_t>(columns.last - columns.first + 1) * (rows.last - rows.first + 1);
        if (spanned > kWideOutlineCells) {
            wideOutlines_.push_back(i);
            continue;
        }
        filed.push_back(i);
        cellsIn(box, [&](std::size_t k) { ++outlineStart_[k + 1]; });
    }
    for (std::size_t k = 0; k < cells; ++k) outlineStart_[k + 1] += outlineStart_[k];
    outlineEntries_.resize(outlineStart_[cells]);
    next.assign(outlineStart_.begin(), outlineStart_.end() - 1);
    for (std::uint32_t i : filed) cellsIn(outlines_[i].box, [&](std::size_t k) { outlineEntries_[next[k]++] = i; });
}

void SnapIndex::piecesIn(const Area& area, std::vector<PieceRef>& out) const
{
    out.clear();
    cellsIn(area, [&](std::size_t k) {
        out.insert(out.end(), pieceEntries_.begin() + pieceStart_[k], pieceEntries_.begin() + pieceStart_[k + 1]);
    });
    // A piece that passes through several of the cells is filed in each.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void SnapIndex::pickOutlinesIn(const Area& area, std::vector<std::uint32_t>& out) const
{
    out = wideOutlines_;
    cellsIn(area, [&](std::size_t k) {
        out.insert(out.end(), outlineEntries_.begin() + outlineStart_[k], outlineEntries_.begin() + outlineStart_[k + 1]);
    });
}

void SnapIndex::keyPointsIn(const Area& area, std::vector<std::uint32_t>& out) const
{
    out.clear();
    cellsIn(area, [&](std::size_t k) {
        out.insert(out.end(), pointEntries_.begin() + pointStart_[k], pointEntries_.begin() + pointStart_[k + 1]);
    });
}

} // namespace snap
