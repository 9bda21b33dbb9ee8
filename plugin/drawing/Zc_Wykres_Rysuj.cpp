/*
 * Runs a graph from data to finished view. Both drawGraph versions check the range before they
 * touch the graph, then fill its series list by copy or by move and share the remaining steps. A
 * refused call therefore leaves the graph and the caller's series as they were.
 */
#include "Zc_Wykres_Rysuj.h"

#include "Zc_Wykres.h"
#include "Zc_Wykres_Logarytmiczny.h"
#include "Zc_Wykres_Range.h"

#include "UI_Box.h"
#include "UI_HostCommands.h"
#include "UI_SysVarGuard.h"

#include <utility>

namespace {

// A graph reaching beyond the numbers a drawing can save is not drawn.
bool outOfRange(Zc_Wykres& graph, const Wykres_ListaSerii& series, const UI_Point& insertion)
{
    // The graph's own type decides whether x is checked, so callers need not say which kind they
    // pass.
    const bool logarithmicX = dynamic_cast<Zc_Wykres_Logarytmiczny*>(&graph) != nullptr;
    return !seriesRangeError(series, logarithmicX).IsEmpty() || !insertionRangeError(insertion).IsEmpty();
}

bool drawSeriesOfGraph(Zc_Wykres& graph, const Wykres& settings, const UI_Point& insertion)
{
    graph.takeSettings(settings);
    ZcDbExtents data;
    if (graph.dataExtents(data) != Zcad::eOk) return false;
    // Must precede drawParts, which sizes texts and ticks by it. Data 50 high give 5, which the
    // logarithmic override turns into 0.5.
    graph.setScale(boxHeight(data) / 10);

    UI_SysVarGuard guard;
    guard.saveAndClearCmdEcho();
    bool drawn = graph.drawParts();
    if (drawn) {
        // Legends are arranged beside the series first, so that placeAt moves them along with the
        // graph and the zoom sees everything in its final place.
        graph.arrangeLegends();
        graph.placeAt(insertion);
        graph.zoomToGraph();
        regen();
    }
    guard.restoreCmdEcho();
    return drawn;
}

} // namespace

bool drawGraph(Zc_Wykres& graph, const Wykres_ListaSerii& series, const Wykres& settings, const UI_Point& insertion)
{
    if (outOfRange(graph, series, insertion)) return false;
    graph.init();
    graph.getSeries().assignFrom(series);
    return drawSeriesOfGraph(graph, settings, insertion);
}

bool drawGraph(Zc_Wykres& graph, Wykres_ListaSerii&& series, const Wykres& settings, const UI_Point& insertion)
{
    if (outOfRange(graph, series, insertion)) return false;
    graph.init();
    graph.getSeries().assignFrom(std::move(series));
    return drawSeriesOfGraph(graph, settings, insertion);
}
