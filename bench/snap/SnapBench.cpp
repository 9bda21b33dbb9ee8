// Object snaps on what a graph of 10^6 points draws: a 3D polyline of 10^6
// vertices over 1,000 drawing units, with its two axes. Measured in one
// run: the index built once per change of the drawing, then a query with
// every mode on (and a base point for perpendiculars) at cursors along the
// line, with the aperture of ten pixels of the whole graph in a window
// 1,600 pixels wide (about 6 units: thousands of segments under the
// cursor) and of a view zoomed in a hundredfold. The baseline, in the same
// run, is the same query by a scan of every piece of the drawing; and the
// entity under the pick box (an entity prompt's highlight) beside the
// prompt's own pick of the same point.
//
// Each figure is the median of several runs. Goals: the index built in
// under half a second, a query under 5 ms (a frame of the window is 33 ms).
// The program prints its table and exits with 1 when a goal is missed, or
// when the index and the scan disagree.

#include "BenchTiming.h"
#include "ProcessState.h"

#include "snap/Snap.h"
#include "zrx/Drawings.h"
#include "zrx/Selection.h"

#include "db3dpoly.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"

#include <cmath>
#include <numbers>
#include <cstdio>
#include <vector>

namespace {

using bench::median;
using bench::seconds;

constexpr long kVertices = 1000000;

ZcGePoint3d vertex(long i)
{
    double x = 1000.0 * static_cast<double>(i) / static_cast<double>(kVertices - 1);
    return ZcGePoint3d(x, 10.0 * std::sin(x / 20.0), 0.0);
}

ZcDbObjectId append(ZcDbDatabase& db, ZcDbEntity* entity)
{
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db.modelSpaceId(), ZcDb::kForWrite);
    ZcDbObjectId id;
    space->appendZcDbEntity(id, entity);
    space->close();
    entity->close();
    return id;
}

// Opening an entity for write is a change: the next query builds the
// index again.
void touch(ZcDbObjectId id)
{
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForWrite) == Zcad::eOk) entity->close();
}

} // namespace

int main()
{
    ZcDbDatabase& db = *resetProcessState();
    ZcArray<ZcGePoint3d> points;
    for (long i = 0; i < kVertices; ++i) points.append(vertex(i));
    append(db, new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points));
    ZcDbObjectId axis = append(db, new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1000, 0, 0)));
    append(db, new ZcDbLine(ZcGePoint3d(0, -12, 0), ZcGePoint3d(0, 12, 0)));
    const ZcGePoint3d base(500, -30, 0);

    std::vector<double> builds;
    for (int run = 0; run < 5; ++run) {
        touch(axis);
        builds.push_back(seconds([&] { snap::find(db, {1, 1, 0}, 0.1, snap::Endpoint, std::nullopt); }));
    }
    const snap::IndexFigures figures = snap::indexFigures(db);

    // Cursors a little off the line, along all of it, and on the axis
    // crossings (where intersections are computed).
    std::vector<ZcGePoint3d> cursors;
    for (int k = 0; k < 200; ++k) {
        ZcGePoint3d on = vertex(static_cast<long>(k) * (kVertices / 200) + 1234);
        cursors.push_back({on.x + 0.01, on.y + 0.02, 0});
    }
    for (int k = 0; k < 8; ++k) cursors.push_back({20.0 * std::numbers::pi * k + 0.05, 0.05, 0});

    struct Row {
        const char* what;
        double aperture;
        double indexed = 0.0, scanned = 0.0;
        int found = 0;
    } rows[] = {{"whole graph in view, aperture 6.25", 6.25}, {"zoomed in 100x, aperture 0.0625", 0.0625}};
    bool agreed = true;
    for (Row& row : rows) {
        std::vector<double> indexed, scanned;
        for (const ZcGePoint3d& cursor : cursors) {
            std::optional<snap::Hit> hit;
            indexed.push_back(seconds([&] { hit = snap::find(db, cursor, row.aperture, 16383, base); }));
            row.found += hit.has_value();
        }
        // The scan costs a walk of the whole line per query: a few
        // cursors are enough for its median.
        for (std::size_t k = 0; k < cursors.size(); k += 20) {
            std::optional<snap::Hit> hit;
            scanned.push_back(seconds([&] { hit = snap::findByScan(db, cursors[k], row.aperture, 16383, base); }));
            std::optional<snap::Hit> same = snap::find(db, cursors[k], row.aperture, 16383, base);
            agreed = agreed && hit.has_value() == same.has_value() && (!hit || (hit->point.isEqualTo(same->point) && hit->mode == same->mode));
        }
        row.indexed = median(indexed);
        row.scanned = median(scanned);
    }

    // The entity under the pick box (the highlight of an entity prompt)
    // beside the prompt's own pick, which measures every entity.
    std::vector<double> hovers, picks;
    for (std::size_t k = 0; k < cursors.size(); ++k) {
        ZcDbObjectId hovered;
        hovers.push_back(seconds([&] { hovered = snap::entityAt(db, cursors[k], 6.25); }));
        if (k % 20 != 0) continue;
        ZcDbObjectId picked;
        picks.push_back(seconds([&] { picked = zrx::pickAt(db, {cursors[k].x, cursors[k].y}, 6.25); }));
        agreed = agreed && hovered == picked;
    }

    const double build = median(builds);
    std::printf("Object snaps on a 3D polyline of %ld vertices (and two axes)\n", kVertices);
    std::printf("index: %zu pieces, %zu key points, %zu cells, built in %.1f ms (median of %zu)\n", figures.pieces,
                figures.keyPoints, figures.cells, build * 1e3, builds.size());
    std::printf("%-36s %12s %12s %8s %7s\n", "query, every mode on", "index ms", "scan ms", "ratio", "found");
    bool fast = build < 0.5;
    for (const Row& row : rows) {
        std::printf("%-36s %12.4f %12.2f %7.0fx %4d/%zu\n", row.what, row.indexed * 1e3, row.scanned * 1e3,
                    row.scanned / row.indexed, row.found, cursors.size());
        fast = fast && row.indexed < 0.005;
    }
    std::printf("%-36s %12.4f %12.2f %7.0fx   (beside the prompt's pick)\n", "entity under the pick box, 6.25",
                median(hovers) * 1e3, median(picks) * 1e3, median(picks) / median(hovers));
    fast = fast && median(hovers) < 0.005;

    // A drawing of 10^6 point entities (what Aproksymacja selects from): the
    // index holds a node per entity.
    ZcDbDatabase& dots = *zrx::newDrawing();
    {
        ZcDbBlockTableRecord* space = nullptr;
        zcdbOpenObject(space, dots.modelSpaceId(), ZcDb::kForWrite);
        for (long i = 0; i < kVertices; ++i) {
            auto* entity = new ZcDbPoint(ZcGePoint3d(static_cast<double>(i % 1000), static_cast<double>(i / 1000), 0));
            space->appendZcDbEntity(entity);
            entity->close();
        }
        space->close();
    }
    const double pointsBuild = seconds([&] { snap::find(dots, {1, 1, 0}, 0.1, snap::Node, std::nullopt); });
    std::vector<double> nodes, hoveredPoints;
    for (int k = 0; k < 200; ++k) {
        ZcGePoint3d cursor(k * 4.99 + 0.2, k * 4.97 + 0.3, 0);
        nodes.push_back(seconds([&] { snap::find(dots, cursor, 2.0, 16383, std::nullopt); }));
        hoveredPoints.push_back(seconds([&] { snap::entityAt(dots, cursor, 2.0); }));
    }
    std::printf("\n%ld point entities: index built in %.1f ms; a query with every mode on (aperture 2) %.4f ms; "
                "the entity under the pick box %.4f ms\n",
                kVertices, pointsBuild * 1e3, median(nodes) * 1e3, median(hoveredPoints) * 1e3);
    fast = fast && pointsBuild < 2.0 && median(nodes) < 0.005 && median(hoveredPoints) < 0.005;

    if (!agreed) std::printf("FAILED: the index and the scan (or the pick) found different things\n");
    if (!fast)
        std::printf("FAILED: the goals are an index built in under 0.5 s (2 s for the points) and a query under 5 ms\n");
    return agreed && fast ? 0 : 1;
}
