/*
 * Runs a graph from init to regeneration. Series and settings go in before the scale, which is
 * computed from the series' points, and placing and zooming follow only when something was drawn.
 */
#include "Zc_Wykres_Rysuj.h"

#include "Zc_Wykres.h"

#include "UI_Box.h"
#include "UI_HostCommands.h"
#include "UI_SysVarGuard.h"

#include <utility>

namespace {

bool drawSeriesOfGraph(Zc_Wykres& graph, const Wykres& settings, const UI_Point& insertion)
{
    graph.takeSettings(settings);
    ZcDbExtents data;
    if (graph.dataExtents(data) != Zcad::eOk) return false;
    // Data 50 high pass 5 here, which the logarithmic graph turns into 0.5.
    graph.setScale(boxHeight(data) / 10);

    UI_SysVarGuard guard;
    guard.saveAndClearCmdEcho();
    bool drawn = graph.drawParts();
    if (drawn) {
        graph.arrangeLegends();
        graph.placeAt(insertion);
        graph.zoomToGraph();
        regen();
    }
    // Reached on both outcomes, so the echo also returns when nothing was drawn.
    guard.restoreCmdEcho();
    return drawn;
}

} // namespace

bool drawGraph(Zc_Wykres& graph, Wykres_ListaSerii&& series, const Wykres& settings, const UI_Point& insertion)
{
    graph.init();
    graph.getSeries().assignFrom(std::move(series));
    return drawSeriesOfGraph(graph, settings, insertion);
}
