// An application for the tests only: its command draws a graph from series
// files through the drawing layer's one entry, the way the graph dialog
// will, so that a script can draw a graph before the dialog exists.
//
//   TESTGRAPH
//   <profile file, or Enter for the built-in settings>
//   <L for a logarithmic graph, Enter for a linear one>
//   <series file>            up to three, then Enter
//   <insertion point>

#include "Zc_Wykres.h"
#include "Zc_Wykres_Logarytmiczny.h"
#include "Zc_Wykres_Rysuj.h"

#include "UI_Point.h"

#include "afx.h"
#include "rxregsvc.h"
#include "zced.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace {

const int kSeriesColours[] = {1, 3, 5};

bool askText(const char* prompt, CString& out)
{
    char answer[512] = "";
    if (zcedGetString(1, prompt, answer, sizeof answer) != RTNORM) return false;
    out = answer;
    return true;
}

void testGraph()
{
    CString profile, scale, file;
    if (!askText("\nProfile file <built-in>: ", profile)) return;
    if (!askText("\nLogarithmic scale [L] <linear>: ", scale)) return;
    Wykres settings;
    settings.init();
    if (!profile.IsEmpty()) settings.loadSettings(profile);

    Wykres_ListaSerii series;
    while (series.count() < 3 && askText("\nSeries file <done>: ", file) && !file.IsEmpty()) {
        Wykres_Seria one;
        Punkty points;
        points.loadFromFile(file, ";", ".");
        one.setPoints(points);
        one.setName(std::filesystem::path(static_cast<LPCTSTR>(file)).stem().string().c_str());
        one.setColour(kSeriesColours[series.count()]);
        one.setLayer("0");
        one.setDraw(1);
        series.add(one);
    }
    UI_Point at;
    if (at.pickPoint("Pick insertion point") != RTNORM) return;

    std::unique_ptr<Zc_Wykres> graph;
    if (scale.CompareNoCase("L") == 0) graph = std::make_unique<Zc_Wykres_Logarytmiczny>();
    else graph = std::make_unique<Zc_Wykres>();
    bool drawn = drawGraph(*graph, std::move(series), settings, at);
    zcutPrintf(drawn ? "\nGraph drawn." : "\nNothing to draw.");
}

} // namespace

extern "C" ZCRX_EXPORT ZcRx::AppRetCode zcrxEntryPoint(ZcRx::AppMsgCode message, void* appId)
{
    if (message == ZcRx::kInitAppMsg) {
        zcrxDynamicLinker->unlockApplication(appId);
        zcedRegCmds->addCommand("GraphTestApp", "TESTGRAPH", "TESTGRAPH", 0, testGraph);
    } else if (message == ZcRx::kUnloadAppMsg) {
        zcedRegCmds->removeGroup("GraphTestApp");
    }
    return ZcRx::kRetOK;
}

ZCRX_DEFINE_API_VERSION_STUB()
