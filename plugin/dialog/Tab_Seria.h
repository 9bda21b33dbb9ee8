#pragma once

#include "Punkty_grid.h"
#include "Seria.h"
#include "UI_Combo.h"
#include "Zc_ColSel_btn.h"
#include "resource.h"

#include <afxwin.h>

// One series page of the data page (dialog 25005): the point list, the
// colour and layer of the series line, and the buttons that fill the list or
// save it. The series name is its tab's caption, the draw flag a check box
// of the data page.
class Tab_Seria : public CDialog {
public:
    enum { IDD = IDD_TAB_SERIA };

    Tab_Seria() { pointList.showPoints(points); }

    // Puts the points at the top of the list, in their order, ahead of the
    // rows already there; they are moved, not copied.
    void appendPoints(Punkty&& added);
    void appendPoints(const Punkty& added);
    // The points of the list, the colour of the button, the layer of the
    // box. The points are moved into series: the page holds none until
    // takeBackPoints gives them back.
    void fillSeries(Seria& series);
    // The points that fillSeries gave series, back to the page.
    void takeBackPoints(Seria& series);
    void setColour(int colourIndex);

    // The series' points, shown by pointList and held nowhere else.
    Punkty points;
    Punkty_grid pointList;
    UI_Combo_Layers layerList;
    Zc_ColSel_btn colourButton;
    CString columnSeparator = _T(";");
    CString decimalSeparator = _T(".");
    CButton loadFromGraphButton;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnRandom();
    void OnLoadFromFile();
    void OnSaveToFile();
    void OnRemoveSelected();
    void OnClearList();
    void OnLoadFromGraph();
    void showError(LPCTSTR text);
    DECLARE_MESSAGE_MAP()

private:
    // "." or ",", and none of the column separators.
    static BOOL isDecimalMark(const CString& mark, const CString& separators);
};
