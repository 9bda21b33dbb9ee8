// Picking one long polyline, in the process, as a user picks it: an entity
// pick at a point on the line (what ERASE and every "Select ..." prompt
// do), and the pick and sampling of "Load from graph" (the curve wrapper),
// on a lightweight polyline and on a 3D polyline (a graph line) of 10^3 to
// 10^6 vertices. The baseline, measured in the same run, reads every vertex
// of the same polyline once.
//
// Each figure is the median of several runs. A pick must grow linearly
// with the vertices: its time over the walk's may grow at most 2 times from
// 10^4 to 10^6 vertices (measured against the walk, because the time per
// vertex of the walk itself grows several times there as the vertices
// outgrow the caches; a cost that grew with the square would show a
// hundredfold growth).
// The program prints its table and exits with 1 when a growth check fails.

#include "BenchTiming.h"
#include "ModelSpace.h"
#include "ProcessState.h"
#include "UI_Curve.h"

#include "db3dpoly.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "zcdbads.h"
#include "zced.h"
#include "zcedinput.h"
#include "zrx/Drawings.h"
#include "zrx/View.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using bench::median;
using bench::seconds;

void answers(const std::string& lines)
{
    ui::UserActions::instance().clear();
    ui::UserActions::instance().useText(lines, "bench");
}

// The vertices span 1,000 drawing units whatever their number.
ZcGePoint3d vertex(long i, long count)
{
    double x = 1000.0 * static_cast<double>(i) / static_cast<double>(count - 1);
    return ZcGePoint3d(x, 10.0 * std::sin(x / 20.0), 0.0);
}

ZcDbObjectId appendLine(bool threeD, long count)
{
    ZcDbEntity* entity = nullptr;
    if (threeD) {
        ZcArray<ZcGePoint3d> points;
        for (long i = 0; i < count; ++i) points.append(vertex(i, count));
        entity = new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points);
    } else {
        auto* pline = new ZcDbPolyline(static_cast<unsigned>(count));
        for (long i = 0; i < count; ++i) {
            ZcGePoint3d p = vertex(i, count);
            pline->addVertexAt(static_cast<unsigned>(i), ZcGePoint2d(p.x, p.y));
        }
        entity = pline;
    }
    return appendToModelSpace(entity);
}

// Every vertex read once, as the baseline.
void readVertices(ZcDbObjectId id)
{
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return;
    double sum = 0.0;
    if (auto* poly = ZcDb3dPolyline::cast(entity)) {
        ZcArray<ZcGePoint3d> points = poly->vertexPositions();
        for (int i = 0; i < points.length(); ++i) sum += points[i].x;
    } else if (auto* pline = ZcDbPolyline::cast(entity)) {
        ZcGePoint3d p;
        for (unsigned i = 0; i < pline->numVerts(); ++i)
            if (pline->getPointAt(i, p) == Zcad::eOk) sum += p.x;
    }
    entity->close();
    if (sum < 0.0) std::printf("vertices left of the origin\n");
}

struct Row {
    std::string what;
    long size = 0;
    double pick = 0.0;
    double sample = 0.0;
    double baseline = 0.0;
};

Row measure(bool threeD, long count, int repeats)
{
    resetProcessState();
    ZcDbObjectId line = appendLine(threeD, count);
    const ZcGePoint3d at = vertex(count / 2, count);
    char point[64];
    std::snprintf(point, sizeof point, "%.6f,%.6f\n", at.x, at.y);

    std::vector<double> pick, sample, baseline;
    for (int r = 0; r < repeats; ++r) {
        baseline.push_back(seconds([&] { readVertices(line); }));

        answers(point);
        zds_name picked = {0, 0};
        zds_point where = {0.0, 0.0, 0.0};
        int result = RTERROR;
        pick.push_back(seconds([&] { result = zcedEntSel(_T("\nSelect object: "), picked, where); }));
        ZcDbObjectId found;
        if (result != RTNORM || zcdbGetObjectId(found, picked) != Zcad::eOk || found != line)
            std::printf("the pick missed the line\n");

        answers(point);
        ZcGePoint3dArray samples;
        sample.push_back(seconds([&] {
            UI_Curve curve;
            if (curve.pick(_T("\nSelect graph line: "))) curve.samplePoints(samples);
        }));
        if (samples.length() != count) std::printf("%d samples of %ld vertices\n", samples.length(), count);
        ui::Transcript::instance().clear();
    }
    return {threeD ? "3D polyline (graph line)" : "lightweight polyline", count, median(pick), median(sample),
            median(baseline)};
}

void print(const Row& row)
{
    std::printf("%-26s %9ld %10.2f ms %10.2f ms %10.2f ms %8.1fx %8.1fx %8.3f us\n", row.what.c_str(), row.size,
                row.pick * 1e3, row.sample * 1e3, row.baseline * 1e3, row.pick / row.baseline,
                row.sample / row.baseline, row.pick / static_cast<double>(row.size) * 1e6);
    std::fflush(stdout);
}

// Linear: the time over the walk's at the larger size at most `limit`
// times that at the smaller.
bool linear(const Row& small, const Row& large, double limit)
{
    bool ok = true;
    const struct {
        const char* what;
        double a, b;
    } parts[] = {{"pick", small.pick, large.pick}, {"Load from graph", small.sample, large.sample}};
    for (const auto& part : parts) {
        double growth = (part.b / large.baseline) / (part.a / small.baseline);
        bool linearPart = growth <= limit;
        std::printf("  %s, %s: time over the walk's grows %.2fx from %ld to %ld vertices (limit %.1fx): %s\n",
                    large.what.c_str(), part.what, growth, small.size, large.size, limit,
                    linearPart ? "linear" : "NOT LINEAR");
        ok = ok && linearPart;
    }
    return ok;
}

} // namespace

int main()
{
    resetProcessState();
    std::printf("%-26s %9s %13s %13s %13s %9s %9s %11s\n", "polyline", "vertices", "pick", "Load graph",
                "baseline", "pick/b", "load/b", "pick/vertex");
    bool ok = true;
    for (bool threeD : {false, true}) {
        std::vector<Row> rows;
        for (long count : {1000L, 10000L, 100000L, 1000000L}) {
            rows.push_back(measure(threeD, count, count >= 1000000L ? 3 : 5));
            print(rows.back());
        }
        ok = linear(rows[1], rows[3], 2.0) && ok;
    }
    return ok ? 0 : 1;
}
