#include "Wykres_dlg.h"

#include "Tab_Data.h"
#include "Tab_Seria.h"
#include "UI_Point.h"
#include "Wykres_dlg_Lines.h"
#include "UI_Text.h"
#include "Zc_Wykres.h"
#include "Zc_Wykres_Logarytmiczny.h"
#include "Zc_Wykres_Range.h"
#include "Zc_Wykres_Rysuj.h"

#include <memory>
#include <utility>

namespace {

bool anySeriesHasPoints(const Wykres_ListaSerii& list)
{
    for (int i = 0; i < list.count(); ++i) {
        Punkt least, greatest;
        if (list.at(i).extents(least, greatest)) return true;
    }
    return false;
}

// The string table's prompt is a whole command-line text ("\nPick insertion
// point:"); the point prompt adds its own line break and colon.
CString insertionPrompt()
{
    CString prompt = loadText(IDS_PICK_INSERTION_POINT);
    prompt.Trim(_T("\n :"));
    return prompt;
}

} // namespace

bool Wykres_dlg::refuse(const CString& error)
{
    if (error.IsEmpty()) return false;
    ::MessageBox(m_hWnd, error, loadText(IDS_ERROR), MB_OK | MB_ICONERROR);
    return true;
}

void Wykres_dlg::drawGraph()
{
    UpdateData(TRUE);
    std::unique_ptr<Zc_Wykres> graph;
    if (isLogScale()) graph = std::make_unique<Zc_Wykres_Logarytmiczny>();
    else graph = std::make_unique<Zc_Wykres>();
    Wykres_ListaSerii series;
    collectSeries(series);
    Wykres settings;
    settings.init();
    collectSettings(settings);
    // Every series with points counts for the data box, drawn or not; with
    // no point at all there is nothing to place, so no prompt either.
    if (!anySeriesHasPoints(series)) return keepSeriesPoints(series);
    // A graph reaching beyond the numbers a drawing can save is refused
    // before the pick, and before anything is added.
    if (refuse(seriesRangeError(series, isLogScale() != 0))) return keepSeriesPoints(series);

    UI_Point insertion;
    hideForPick();
    const int picked = insertion.pickPoint(insertionPrompt());
    showAfterPick();
    if (picked != RTNORM) return keepSeriesPoints(series);
    if (refuse(insertionRangeError(insertion))) return keepSeriesPoints(series);
    ::drawGraph(*graph, std::move(series), settings, insertion);
    // The pages lent their points to the graph; they take them back.
    keepSeriesPoints(graph->getSeries());
}

void Wykres_dlg::drawSelectedSeries()
{
    UpdateData(TRUE);
    Wykres_Seria series;
    collectSelectedSeries(series);
    series.setDraw(1);
    [&] {
        if (refuse(seriesRangeError(series))) return;
        UI_Point origin;
        hideForPick();
        const int picked = pickGraphOrigin(origin);
        showAfterPick();
        if (picked != RTNORM) return;
        if (refuse(insertionRangeError(origin))) return;
        drawSeriesAt(series, origin);
    }();
    // The page lent its points to the series; they go back whatever happened.
    if (Tab_Seria* page = dataPage->seriesPage(dataPage->seriesTabs.GetCurSel())) page->takeBackPoints(series);
}

void Wykres_dlg::loadFromGraph(Tab_Seria& page)
{
    Punkty points;
    hideForPick();
    const bool picked = loadPointsFromGraphLine(points);
    showAfterPick();
    if (picked) page.appendPoints(std::move(points));
}
