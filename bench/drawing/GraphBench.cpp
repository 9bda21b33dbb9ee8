// How long each step of drawing a large graph takes, and whether any grows
// faster than the number of points.
//
// A linear graph of three series of N points each, every point labelled,
// goes through the steps of the graph dialog: draw (series, axes, grids and
// draw order), legends, place and tag (moving every entity, tagging it,
// moving the UCS), zoom, and saving the drawing as DXF. The baseline,
// measured in the same run and the same way, makes as many bare entities
// (lines, appended to model space and closed) as the graph made. Each size
// runs several times on a new drawing; medians are printed, with each
// step's ratio to the baseline and the growth of its time per point from
// N = 10,000 (1.0 is linear). Peak memory is the process' high-water mark
// after the largest size.

#include "BenchTiming.h"
#include "ProcessState.h"
#include "Zc_Wykres.h"

#include "UI_Box.h"

#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"
#include "dxf/DxfFile.h"
#include "ui/Transcript.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr int kSizes[] = {10000, 30000, 100000};
const char* const kSteps[] = {"baseline", "draw", "legends", "place and tag", "zoom", "save as DXF"};

using bench::median;
using bench::seconds;

Wykres_Seria labelledSeries(int index, int points)
{
    Wykres_Seria series;
    series.setName(("Seria " + std::to_string(index + 1)).c_str());
    series.setColour(index + 1);
    series.setLayer("0");
    series.setDraw(1);
    Punkty array;
    array.SetSize(points);
    for (int i = 0; i < points; ++i) {
        double x = i * 0.01;
        array[i] = Punkt(x, std::sin(x * 0.05 + index) * 10, 0, ("P" + std::to_string(i)).c_str());
    }
    series.setPoints(array);
    return series;
}

int modelSpaceCount(ZcDbDatabase* db)
{
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead);
    int n = static_cast<int>(space->entityIds().size());
    space->close();
    return n;
}

// One run of every step for n points a series; the times in kSteps order.
std::vector<double> run(int n, const std::string& dxfPath)
{
    std::vector<double> t(std::size(kSteps));
    std::vector<Wykres_Seria> series;
    for (int i = 0; i < 3; ++i) series.push_back(labelledSeries(i, n));

    ZcDbDatabase* db = zrx::newDrawing();
    Zc_Wykres graph;
    graph.init();
    for (const Wykres_Seria& s : series) graph.getSeries().add(s);
    ZcDbExtents data;
    graph.dataExtents(data);
    graph.setScale(boxHeight(data) / 10);
    t[1] = seconds([&] { graph.drawParts(); });
    t[2] = seconds([&] { graph.arrangeLegends(); });
    t[3] = seconds([&] { graph.placeAt(UI_Point(100, 100, 0)); });
    t[4] = seconds([&] { graph.zoomToGraph(); });
    t[5] = seconds([&] { dxf::saveDxf(*db, dxf::DrawingView{}, dxfPath); });
    int entities = modelSpaceCount(db);

    ZcDbDatabase* bare = zrx::newDrawing();
    t[0] = seconds([&] {
        ZcDbBlockTableRecord* space = nullptr;
        zcdbOpenObject(space, bare->modelSpaceId(), ZcDb::kForWrite);
        for (int i = 0; i < entities; ++i) {
            auto* line = new ZcDbLine(ZcGePoint3d(i, 0, 0), ZcGePoint3d(i, 1, 0));
            space->appendZcDbEntity(line);
            line->close();
        }
        space->close();
    });
    return t;
}

} // namespace

int main()
{
    resetProcessState();
    std::string dxfPath = (std::filesystem::temp_directory_path() / "bench_drawing.dxf").string();
    std::map<int, std::vector<double>> medians;
    for (int n : kSizes) {
        std::vector<std::vector<double>> runs;
        for (int r = 0; r < kRuns; ++r) runs.push_back(run(n, dxfPath));
        std::printf("\n3 series of %d labelled points, median of %d runs\n", n, kRuns);
        std::printf("%-16s %12s %14s\n", "step", "seconds", "x baseline");
        for (std::size_t s = 0; s < std::size(kSteps); ++s) {
            std::vector<double> times;
            for (const auto& r : runs) times.push_back(r[s]);
            medians[n].push_back(median(times));
            std::printf("%-16s %12.4f %14.2f\n", kSteps[s], medians[n][s], medians[n][s] / medians[n][0]);
        }
    }
    std::printf("\ngrowth of the time per point against 10,000 points a series (1.0 is linear)\n");
    std::printf("%-16s %12s %12s\n", "step", "30,000", "100,000");
    for (std::size_t s = 0; s < std::size(kSteps); ++s)
        std::printf("%-16s %12.2f %12.2f\n", kSteps[s], medians[30000][s] / medians[10000][s] / 3,
                    medians[100000][s] / medians[10000][s] / 10);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\npeak memory %.0f MB\n", usage.ru_maxrss / 1024.0);
    std::filesystem::remove(dxfPath);
    return 0;
}
