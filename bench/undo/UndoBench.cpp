// Undo and redo of a graph of 10^6 points, beside drawing it, in the
// process, as the graph dialog's "Draw graph" and the host's U and REDO
// do it: the graph is drawn in a step of its own (series, axes, grids,
// legends, placing and tagging, zoom), then undone and redone; then its
// line is erased (a step that keeps the line's state before, a copy of its
// vertices) and that is undone. The baseline is drawing the graph.
//
// Each time is the median of several runs; memory is the resident size of
// the process after each piece of the first run (later runs reuse the
// pages the first one freed), and its peak. An undo or redo must cost no
// more than drawing, and a step must hold the graph at most once: undoing
// the drawn graph moves its objects into the step, it does not copy them.
// Then the same as a drafter does it, whole cadhost processes: a CSV of
// 10^6 points loaded into the graph dialog and drawn, beside the same
// script followed by U and REDO (wall time and peak memory of each child,
// from /usr/bin/time).
// The program prints its table and exits with 1 when a check fails.

#include "BenchTiming.h"
#include "ProcessState.h"
#include "Zc_Wykres.h"

#include "UI_Box.h"

#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"
#include "zrx/Undo.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr int kPoints = 1000000;

using bench::median;
using bench::seconds;

double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Wykres_Seria series(int points)
{
    Wykres_Seria s;
    s.setName("Seria1");
    s.setColour(1);
    s.setLayer("0");
    s.setDraw(1);
    Punkty array;
    array.SetSize(points);
    for (int i = 0; i < points; ++i) {
        double x = i * 0.001;
        array[i] = Punkt(x, std::sin(x * 0.05) * 10, 0, "");
    }
    s.setPoints(array);
    return s;
}

struct Figures {
    double draw = 0, undo = 0, redo = 0, erase = 0, undoErase = 0;
    double afterDraw = 0, afterUndo = 0, afterRedo = 0, afterErase = 0, afterUndoErase = 0;
};

ZcDbObjectId longestLine(ZcDbDatabase* db)
{
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead);
    ZcDbObjectId found;
    for (ZcDbObjectId id : space->entityIds()) {
        ZcDb3dPolyline* line = nullptr;
        if (zcdbOpenObject(line, id, ZcDb::kForRead) != Zcad::eOk) continue;
        if (line->vertexPositions().length() >= kPoints) found = id;
        line->close();
    }
    space->close();
    return found;
}

Figures run(const Wykres_Seria& data)
{
    Figures f;
    ZcDbDatabase* db = zrx::newDrawing();
    Zc_Wykres graph;
    graph.init();
    graph.getSeries().add(data);
    ZcDbExtents box;
    graph.dataExtents(box);
    graph.setScale(boxHeight(box) / 10);
    f.draw = seconds([&] {
        zrx::beginUndoStep("Wykres: Draw graph");
        graph.drawParts();
        graph.arrangeLegends();
        graph.placeAt(UI_Point(100, 100, 0));
        graph.zoomToGraph();
        zrx::endUndoStep();
    });
    f.afterDraw = residentMb();
    f.undo = seconds([] { zrx::undoSteps(1); });
    f.afterUndo = residentMb();
    f.redo = seconds([] { zrx::redoSteps(); });
    f.afterRedo = residentMb();
    ZcDbObjectId line = longestLine(db);
    f.erase = seconds([&] {
        zrx::beginUndoStep("ERASE");
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, line, ZcDb::kForWrite) == Zcad::eOk) {
            entity->erase();
            entity->close();
        }
        zrx::endUndoStep();
    });
    f.afterErase = residentMb();
    f.undoErase = seconds([] { zrx::undoSteps(1); });
    f.afterUndoErase = residentMb();
    return f;
}

// Wall seconds and peak MB of one cadhost run of the script.
std::pair<double, double> hostRun(const std::filesystem::path& cadhost, const std::filesystem::path& script,
                                  const std::filesystem::path& figures)
{
    const std::string command = "/usr/bin/time -f '%e %M' -o " + figures.string() + " " + cadhost.string() +
                                " --strict --script " + script.string() + " > /dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "%s failed\n", command.c_str());
        std::exit(2);
    }
    std::ifstream in(figures);
    double wall = 0, kb = 0;
    in >> wall >> kb;
    return {wall, kb / 1024.0};
}

bool wholeProcesses()
{
    namespace fs = std::filesystem;
    const fs::path cadhost = fs::canonical("/proc/self/exe").parent_path() / "cadhost";
    if (!fs::exists(cadhost) || !fs::exists("/usr/bin/time")) {
        std::printf("\n(no cadhost or /usr/bin/time: the whole processes are left out)\n");
        return true;
    }
    const fs::path folder = fs::temp_directory_path() / ("bench_undo." + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        std::ofstream csv(folder / "points.csv");
        char line[64];
        for (int i = 0; i < kPoints; ++i) {
            std::snprintf(line, sizeof line, "%g;%g;0;\n", i * 0.001, std::sin(i * 0.00005) * 10);
            csv << line;
        }
    }
    const std::string draw = "Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + (folder / "points.csv").string() +
                             "\n@click \"Draw graph\"\n0,0\n@close\n";
    std::ofstream(folder / "draw.scr") << draw;
    std::ofstream(folder / "undo.scr") << draw << "U\nREDO\n";
    std::vector<double> drawWall, drawPeak, undoWall, undoPeak;
    for (int r = 0; r < kRuns; ++r) {
        auto [w1, p1] = hostRun(cadhost, folder / "draw.scr", folder / "figures");
        auto [w2, p2] = hostRun(cadhost, folder / "undo.scr", folder / "figures");
        drawWall.push_back(w1);
        drawPeak.push_back(p1);
        undoWall.push_back(w2);
        undoPeak.push_back(p2);
    }
    fs::remove_all(folder);
    const double dw = median(drawWall), dp = median(drawPeak), uw = median(undoWall), up = median(undoPeak);
    std::printf("\ncadhost, a CSV of %d points through the graph dialog, medians of %d runs\n", kPoints, kRuns);
    std::printf("%-28s %10s %10s\n", "script", "seconds", "peak MB");
    std::printf("%-28s %10.2f %10.0f\n", "draw the graph (baseline)", dw, dp);
    std::printf("%-28s %10.2f %10.0f\n", "the same, then U and REDO", uw, up);
    const bool bounded = up <= dp * 1.1 + 1;
    std::printf("%s\n", bounded ? "U and REDO add no copy of the graph to the peak" : "U AND REDO RAISE THE PEAK");
    return bounded;
}

} // namespace

int main()
{
    resetProcessState();
    const Wykres_Seria data = series(kPoints);
    const double start = residentMb();
    std::vector<Figures> runs;
    for (int r = 0; r < kRuns; ++r) runs.push_back(run(data));
    auto med = [&](double Figures::*field) {
        std::vector<double> values;
        for (const Figures& f : runs) values.push_back(f.*field);
        return median(values);
    };
    const double draw = med(&Figures::draw);
    const Figures& first = runs.front();
    std::printf("A graph of one series of %d points, median of %d runs (resident MB before drawing: %.0f)\n", kPoints, kRuns,
                start);
    std::printf("%-28s %10s %12s %14s\n", "piece", "seconds", "x drawing", "resident MB");
    const struct {
        const char* name;
        double Figures::*time;
        double Figures::*memory;
    } rows[] = {
        {"draw the graph (baseline)", &Figures::draw, &Figures::afterDraw},
        {"U: the graph undone", &Figures::undo, &Figures::afterUndo},
        {"REDO: the graph again", &Figures::redo, &Figures::afterRedo},
        {"erase its line", &Figures::erase, &Figures::afterErase},
        {"U: the line back", &Figures::undoErase, &Figures::afterUndoErase},
    };
    for (const auto& row : rows)
        std::printf("%-28s %10.4f %12.3f %14.0f\n", row.name, med(row.time), med(row.time) / draw, first.*row.memory);
    const double graphMb = first.afterDraw - start;
    const double heldByUndo = first.afterUndo - first.afterDraw;
    const double heldByErase = first.afterErase - first.afterRedo;
    std::printf("\nthe drawn graph takes %.0f MB; undoing it adds %.0f MB; the erase step keeps %.0f MB; peak %.0f MB\n",
                graphMb, heldByUndo, heldByErase, peakMb());
    bool fast = med(&Figures::undo) <= draw && med(&Figures::redo) <= draw && med(&Figures::undoErase) <= draw;
    bool once = heldByUndo < 0.1 * graphMb + 1 && heldByErase <= graphMb;
    std::printf("%s\n%s\n", fast ? "undo and redo cost no more than drawing" : "UNDO OR REDO SLOWER THAN DRAWING",
                once ? "a step holds the graph at most once" : "A STEP HOLDS MORE THAN THE GRAPH");
    const bool whole = wholeProcesses();
    return fast && once && whole ? 0 : 1;
}
