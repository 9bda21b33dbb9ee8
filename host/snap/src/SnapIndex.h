#pragma once

// The snaps' index of a drawing: every piece and key point of its visible
// model-space entities, filed in a uniform grid of cells over the drawing
// seen from above (each piece in every cell it passes through), so that a
// query near the cursor reads a few cells. Built once and kept until any
// drawing changes.

#include "SnapSources.h"

#include <cstdint>
#include <vector>

class ZcDbDatabase;

namespace snap {

struct PieceRef {
    std::uint32_t source;
    std::uint32_t index;
    auto operator<=>(const PieceRef&) const = default;
};

struct Area {
    double minX, minY, maxX, maxY;
};

// An entity that a pick measures by its own outline or box, not by its
// pieces here (arcs, curves, texts, hatches, block references): its box
// seen from above is what the index files.
struct PickOutline {
    ZcDbObjectId id;
    std::uint32_t order;
    Area box;
};

class SnapIndex {
public:
    explicit SnapIndex(ZcDbDatabase& db);
    // The index of `db`, built on first need and again after any change of
    // any drawing.
    static const SnapIndex& of(ZcDbDatabase& db);

    const std::vector<Source>& sources() const { return sources_; }
    const std::vector<KeyPoint>& keyPoints() const { return points_; }
    // The pieces filed in the cells the area meets, each once.
    void piecesIn(const Area& area, std::vector<PieceRef>& out) const;
    // The key points filed there, by their place in keyPoints().
    void keyPointsIn(const Area& area, std::vector<std::uint32_t>& out) const;
    const std::vector<PickOutline>& pickOutlines() const { return outlines_; }
    // The pick outlines whose boxes may meet the area (some more), by their
    // place in pickOutlines(); one may come more than once.
    void pickOutlinesIn(const Area& area, std::vector<std::uint32_t>& out) const;

    std::size_t pieceCount() const { return pieces_; }
    std::size_t cellCount() const { return static_cast<std::size_t>(columns_) * rows_; }

private:
    struct Span {
        int first, last;
    };
    Span columnsOf(double minX, double maxX) const;
    Span rowsOf(double minY, double maxY) const;
    template <class Visit>
    void cellsIn(const Area& area, Visit&& visit) const;
    template <class Visit>
    void cellsOfPiece(const zrxdb::Segment& piece, Visit&& visit) const;
    void layOut();
    void file();

    std::vector<Source> sources_;
    std::vector<KeyPoint> points_;
    std::vector<PickOutline> outlines_;
    std::size_t pieces_ = 0;
    // The grid: columns_ x rows_ cells of cellWidth_ x cellHeight_ from
    // (left_, bottom_); cell (c, r) is number r * columns_ + c.
    double left_ = 0.0, bottom_ = 0.0, cellWidth_ = 1.0, cellHeight_ = 1.0;
    int columns_ = 1, rows_ = 1;
    // What each cell holds: cell k's entries run from start[k] to start[k + 1].
    std::vector<std::uint32_t> pieceStart_, pointStart_;
    std::vector<PieceRef> pieceEntries_;
    std::vector<std::uint32_t> pointEntries_;
    // Outlines by the cells of their boxes; those over more cells than a
    // query reads are in no cell but in `wideOutlines_`, read by every query.
    std::vector<std::uint32_t> outlineStart_, outlineEntries_, wideOutlines_;
};

} // namespace snap
