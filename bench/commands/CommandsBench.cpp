// Whole runs of the analysis commands, in the process, answered as a user
// would answer them, against a baseline measured in the same run: walking
// the same entities without computing (selecting the points and reading
// their positions; opening the graph line and reading its vertices).
//
// Each figure is the median of several runs. Both commands must grow close
// to linearly: the time per point or per vertex at the largest size is
// compared with that at a quarter of it. Powierzchnia is also run on the
// same 100,000 vertices with ten and with 1,000 crossings: a cost that grew
// with vertices times crossings would show a hundredfold difference there.
// The program prints its table and exits with 1 when a growth check fails.
// `bench_commands Powierzchnia` runs the area command's rows alone (for a
// profile of it).

#include "PlotvikCommands.h"
#include "BenchTiming.h"
#include "ModelSpace.h"
#include "ProcessState.h"
#include "UI_Kolekcja.h"

#include "db3dpoly.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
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
    ui::UserActions::instance().useText(lines, "bench");
}

std::string handleOf(ZcDbObjectId id)
{
    char buffer[17];
    id.handle().getIntoAsciiBuffer(buffer, sizeof buffer);
    return buffer;
}

long countOf(const char* kind)
{
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, zcdbHostApplicationServices()->workingDatabase()->modelSpaceId(), ZcDb::kForRead);
    std::vector<ZcDbObjectId> ids = space->entityIds();
    space->close();
    long n = 0;
    for (ZcDbObjectId id : ids) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        if (std::string(kind) == entity->isA()->dxfName()) ++n;
        entity->close();
    }
    return n;
}

struct Row {
    std::string what;
    long size = 0;
    double command = 0.0;
    double baseline = 0.0;
};

void print(const Row& row)
{
    std::printf("%-44s %9ld %10.1f ms %10.1f ms %7.2fx %9.3f us/item\n", row.what.c_str(), row.size,
                row.command * 1e3, row.baseline * 1e3, row.command / row.baseline, row.command / row.size * 1e6);
    std::fflush(stdout);
}

// Aproksymacja on count point entities scattered about a line.
Row approximation(long count, int repeats)
{
    resetProcessState();
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, zcdbHostApplicationServices()->workingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    for (long i = 0; i < count; ++i) {
        double x = static_cast<double>(i) * 0.01;
        auto* point = new ZcDbPoint(ZcGePoint3d(x, 0.5 * x + std::sin(static_cast<double>(i)), 0.0));
        space->appendZcDbEntity(point);
        point->close();
    }
    space->close();

    std::vector<double> command, baseline;
    for (int r = 0; r < repeats; ++r) {
        answers("ALL\n\n");
        baseline.push_back(seconds([] {
            UI_Kolekcja selection;
            selection.select("POINT", "");
            ZcGePoint3dArray points;
            selection.collectPointPositions(points);
        }));
        answers("ALL\n\n");
        command.push_back(seconds([] { cmdAproksymacja(); }));
        ui::Transcript::instance().clear();
    }
    // The run measured what it should: one fitted line per run.
    if (countOf("LINE") != repeats) std::printf("the line was not drawn on every run\n");
    return {"Aproksymacja (point entities)", count, median(command), median(baseline)};
}

// Powierzchnia on a 3D polyline of `vertices` vertices that crosses the X
// axis about `crossings` times, picked at both ends.
Row area(long vertices, long crossings, int repeats)
{
    std::vector<double> command, baseline;
    for (int r = 0; r < repeats; ++r) {
        resetProcessState();
        ZcArray<ZcGePoint3d> points;
        for (long i = 0; i < vertices; ++i) {
            double x = static_cast<double>(i);
            // Half a period per crossing; the phase keeps vertices off the axis.
            double y = 10.0 * std::sin(M_PI * static_cast<double>(crossings) * x / static_cast<double>(vertices) + 0.3);
            points.append(ZcGePoint3d(x, y, 0.0));
        }
        ZcDbObjectId line = appendToModelSpace(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points));
        const ZcGePoint3d first = points[0];
        const ZcGePoint3d last = points[points.length() - 1];

        baseline.push_back(seconds([&] {
            ZcDb3dPolyline* poly = nullptr;
            zcdbOpenObject(poly, line, ZcDb::kForRead);
            // The positions are shared with the polyline: each is read.
            ZcArray<ZcGePoint3d> walked = poly->vertexPositions();
            poly->close();
            double sum = 0.0;
            for (int i = 0; i < walked.length(); ++i) sum += walked[i].x;
            if (walked.length() != vertices || sum < 0.0) std::printf("the walk missed vertices\n");
        }));

        char picks[160];
        std::snprintf(picks, sizeof picks, "handle %s\n%.6f,%.6f\n%.6f,%.6f\n", handleOf(line).c_str(), first.x - 1,
                      first.y, last.x + 1, last.y);
        answers(picks);
        command.push_back(seconds([] { cmdPowierzchnia(); }));
        ui::Transcript::instance().clear();
        // The run measured what it should: one hatch per part.
        long hatches = countOf("HATCH");
        if (hatches < crossings) std::printf("only %ld hatches for %ld crossings\n", hatches, crossings);
    }
    return {"Powierzchnia, " + std::to_string(crossings) + " crossings (vertices)", vertices, median(command),
            median(baseline)};
}

// Close to linear: the time per item at the larger size is at most
// `limit` times that at the smaller (doubling with the size would be 4x for
// a quarter of the size).
bool linear(const Row& small, const Row& large, double limit)
{
    double perSmall = small.command / small.size;
    double perLarge = large.command / large.size;
    double growth = perLarge / perSmall;
    bool ok = growth <= limit;
    std::printf("  %s: time per item grows %.2fx from %ld to %ld (limit %.1fx): %s\n", large.what.c_str(), growth,
                small.size, large.size, limit, ok ? "linear" : "NOT LINEAR");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    resetProcessState();
    const bool areaOnly = argc > 1 && std::string(argv[1]) == "Powierzchnia";
    std::printf("%-44s %9s %13s %13s %8s %15s\n", "command", "size", "median", "baseline", "ratio", "per item");

    bool ok = true;
    if (!areaOnly) {
        Row aQuarter = approximation(250000, 5);
        print(aQuarter);
        Row aHalf = approximation(500000, 5);
        print(aHalf);
        Row aFull = approximation(1000000, 3);
        print(aFull);
        std::printf("\nGrowth (a cost of n log n stays well under the limits; n squared would show 4x):\n");
        ok = linear(aQuarter, aFull, 1.6);
        std::printf("\n");
    }

    Row pQuarter = area(25000, 250, 5);
    print(pQuarter);
    Row pHalf = area(50000, 500, 5);
    print(pHalf);
    Row pFull = area(100000, 1000, 3);
    print(pFull);
    Row pFew = area(100000, 10, 3);
    print(pFew);
    Row pThousand = area(1000, 10, 5);
    print(pThousand);
    Row pTenThousand = area(10000, 100, 5);
    print(pTenThousand);
    Row pMillion = area(1000000, 10000, 3);
    print(pMillion);

    std::printf("\nGrowth (a cost of n log n stays well under the limits; n squared would show 4x):\n");
    ok = linear(pQuarter, pFull, 1.6) && ok;
    ok = linear(pThousand, pMillion, 2.0) && ok;
    double product = pFull.command / pFew.command;
    bool notProduct = product < 3.0;
    std::printf("  Powierzchnia on 100,000 vertices: 1,000 crossings take %.2fx the time of 10 (limit 3x): %s\n",
                product, notProduct ? "no product of vertices and crossings" : "GROWS WITH THE PRODUCT");
    return ok && notProduct ? 0 : 1;
}
