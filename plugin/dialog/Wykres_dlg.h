#pragma once

#include "UIWykres_Tabs.h"
#include "resource.h"

#include <afxcoll.h>
#include <zduiDialog.h>

class Punkty;
class Tab_CALC;
class Tab_Data;
class Tab_Properties;
class Tab_Seria;
class Wykres;
class Wykres_ListaSerii;
class Wykres_Seria;
class Wykres_dlg_State;

// The graph dialog (dialog 25000) that the command Wykres opens: the data,
// settings and functions pages, which show the remembered state when it
// opens and store it back when it closes. "Draw graph" draws the series into
// the drawing at a picked point; the dialog hides while the user picks.
class Wykres_dlg : public CZdUiDialog {
public:
    enum { IDD = IDD_WYKRES_DLG };

    explicit Wykres_dlg(Wykres_dlg_State& state, CWnd* parent = nullptr);

    void hideForPick();
    void showAfterPick();
    // Three series, one from each series page, named by its tab caption and
    // drawn as its check box says.
    void collectSeries(Wykres_ListaSerii& list);
    // Hands the points of the three series that collectSeries gave list
    // back to their pages.
    void keepSeriesPoints(Wykres_ListaSerii& list);
    // The series of the page that is shown; its draw flag is not touched.
    void collectSelectedSeries(Wykres_Seria& series);
    void collectSettings(Wykres& graph);
    int isLogScale();
    void addPointsToSeries(const Punkty& points, int index);
    void seriesNames(CStringArray& names);
    void showGraph(const Wykres& graph);
    void showSeries(const Wykres_Seria& series, int index);

    // "Draw graph": the series and settings of the dialog drawn as a linear
    // or logarithmic graph at a picked point. Nothing happens when no series
    // has a point.
    void drawGraph();
    // "Draw seria": the series of the page shown, drawn into a graph of the
    // drawing picked by one of its lines (or at a point, see
    // pickGraphOrigin).
    void drawSelectedSeries();
    // "Load from graph": the points of a graph line picked in the drawing,
    // less its data origin, put at the top of the page's list.
    void loadFromGraph(Tab_Seria& page);

    UIWykres_Tabs tabs;
    Tab_Properties* settingsPage = nullptr;
    Tab_Data* dataPage = nullptr;
    Tab_CALC* functionsPage = nullptr;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* message) override;

private:
    // Shows the error in a message box; false, showing nothing, when it is
    // empty.
    bool refuse(const CString& error);

    Wykres_dlg_State& state;
};
