#pragma once

#include "Wykresy_Serie_Tabs.h"
#include "resource.h"

#include <afxdialogex.h>

class Tab_Seria;
class Wykres_dlg;
class Wykres_dlg_State;

// The data page of the graph dialog (dialog 25001): the three series pages
// in their tab control, the check boxes that say which series are drawn,
// the logarithmic-scale check box and the drawing buttons.
class Tab_Data : public CDialogEx {
public:
    enum { IDD = IDD_TAB_DATA };

    // The draw flags are copied from the remembered state when the page
    // initialises.
    explicit Tab_Data(const Wykres_dlg_State& state) : state(state) {}

    // Series page 0, 1 or 2; null for another index.
    Tab_Seria* seriesPage(int index) const;

    int logScale = 0;
    CButton drawGraphButton;
    CButton drawSeriesButton;
    Wykresy_Serie_Tabs seriesTabs;
    int drawSeries1 = 0;
    int drawSeries2 = 0;
    int drawSeries3 = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnDrawGraph();
    void OnDrawSeries();
    Wykres_dlg* graphDialog() const;
    DECLARE_MESSAGE_MAP()

private:
    const Wykres_dlg_State& state;
};
