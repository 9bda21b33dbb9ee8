/*
 * Opens the graph dialog on the remembered state and carries its contents between the pages and a
 * graph. On opening, the series are copied into the pages; the collect methods go the other way
 * and move the points out. A caller that leaves the dialog open must therefore hand them back,
 * with keepSeriesPoints after collectSeries. Closing skips that step, since the collected graph
 * becomes the new state.
 */
#include "Wykres_dlg.h"

#include "DialogKeys.h"
#include "Tab_CALC.h"
#include "Tab_Data.h"
#include "Tab_Properties.h"
#include "Tab_Seria.h"
#include "UI_Text.h"
#include "Wykres_dlg_State.h"
#include "Zc_Wykres.h"

#include <utility>

Wykres_dlg::Wykres_dlg(Wykres_dlg_State& state, CWnd* parent) : CZdUiDialog(IDD, parent), state(state) {}

void Wykres_dlg::DoDataExchange(CDataExchange* exchange)
{
    CZdUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_WYKRES_TABS, tabs);
}

BOOL Wykres_dlg::OnInitDialog()
{
    CZdUiDialog::OnInitDialog();
    dataPage = new Tab_Data(state);
    settingsPage = new Tab_Properties();
    functionsPage = new Tab_CALC();
    // The page windows are created as children of the tab control before addPage receives them,
    // and all three must exist before showGraph and showSeries below use them.
    dataPage->Create(Tab_Data::IDD, &tabs);
    settingsPage->Create(Tab_Properties::IDD, &tabs);
    functionsPage->Create(Tab_CALC::IDD, &tabs);
    tabs.addPage(dataPage, 0, loadText(IDS_DATA));
    tabs.addPage(settingsPage, 1, loadText(IDS_SETTINGS));
    tabs.addPage(functionsPage, 2, loadText(IDS_FUNCTIONS));
    dataPage->ShowWindow(SW_SHOW);
    dataPage->SetFocus();

    SetWindowText(_T("Plotvik"));
    SetDlgItemText(IDCANCEL, loadText(IDS_CLOSE));

    const Wykres& graph = state.graph;
    dataPage->logScale = state.logScale;
    dataPage->UpdateData(FALSE);
    showGraph(graph);
    for (int i = 0; i < graph.getSeries().count(); ++i) showSeries(graph.getSeries().at(i), i);
    UpdateData(FALSE);
    // FALSE tells the framework that the focus was set here, so it does not move it to the first
    // control.
    return FALSE;
}

BOOL Wykres_dlg::PreTranslateMessage(MSG* message)
{
    blankDialogKeys(message);
    return CZdUiDialog::PreTranslateMessage(message);
}

void Wykres_dlg::OnCancel()
{
    Zc_Wykres graph;
    graph.init();
    // collectSeries also reads the data page's controls into its members, so the three draw flags
    // stored below are the current ones.
    collectSeries(graph.getSeries());
    collectSettings(graph);
    state.graph = std::move(graph);
    state.logScale = isLogScale();
    state.drawSeries1 = dataPage->drawSeries1;
    state.drawSeries2 = dataPage->drawSeries2;
    state.drawSeries3 = dataPage->drawSeries3;
    EndDialog(IDCANCEL);
}

void Wykres_dlg::hideForPick()
{
    // The editor command begins before the dialog hides; showAfterPick undoes the two steps in
    // reverse order, so each hideForPick needs its showAfterPick, also after a cancelled pick.
    BeginEditorCommand();
    ShowWindow(SW_HIDE);
}

void Wykres_dlg::showAfterPick()
{
    ShowWindow(SW_SHOW);
    CompleteEditorCommand(TRUE);
}

void Wykres_dlg::collectSeries(Wykres_ListaSerii& list)
{
    dataPage->UpdateData(TRUE);
    const int flags[] = {dataPage->drawSeries1, dataPage->drawSeries2, dataPage->drawSeries3};
    list.reserve(list.count() + 3);
    for (int i = 0; i < 3; ++i) {
        Wykres_Seria series;
        // Without a page the series stays empty but is still added. Position i in a list that came
        // in empty thus belongs to page i, which keepSeriesPoints relies on.
        if (Tab_Seria* page = dataPage->seriesPage(i)) page->fillSeries(series);
        series.setName(dataPage->seriesTabs.caption(i));
        series.setDraw(flags[i]);
        list.add(std::move(series));
    }
}

void Wykres_dlg::keepSeriesPoints(Wykres_ListaSerii& list)
{
    for (int i = 0; i < 3 && i < list.count(); ++i)
        if (Tab_Seria* page = dataPage->seriesPage(i)) page->takeBackPoints(list.at(i));
}

void Wykres_dlg::collectSelectedSeries(Wykres_Seria& series)
{
    const int shown = dataPage->seriesTabs.GetCurSel();
    if (Tab_Seria* page = dataPage->seriesPage(shown)) page->fillSeries(series);
    series.setName(dataPage->seriesTabs.caption(shown));
}

void Wykres_dlg::collectSettings(Wykres& graph)
{
    settingsPage->collectSettings(graph);
}

int Wykres_dlg::isLogScale()
{
    // Reads the controls anew, so the answer follows the check box at the moment of the call, not
    // the state stored at opening.
    UpdateData(TRUE);
    dataPage->UpdateData(TRUE);
    return dataPage->logScale;
}

void Wykres_dlg::addPointsToSeries(const Punkty& points, int index)
{
    if (Tab_Seria* page = dataPage->seriesPage(index)) page->appendPoints(points);
}

void Wykres_dlg::seriesNames(CStringArray& names)
{
    for (int i = 0; i < dataPage->seriesTabs.GetItemCount(); ++i) names.Add(dataPage->seriesTabs.caption(i));
}

void Wykres_dlg::showGraph(const Wykres& graph)
{
    settingsPage->showGraph(graph);
}

void Wykres_dlg::showSeries(const Wykres_Seria& series, int index)
{
    Tab_Seria* page = dataPage->seriesPage(index);
    if (!page) return;
    dataPage->seriesTabs.setCaption(index, series.getName());
    // getPoints is passed on as a constant list, so the copying overload runs and the remembered
    // graph keeps its own points while the dialog is open.
    page->appendPoints(series.getPoints());
    page->setColour(series.getColour());
}
