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

    Tab_Seria() = default;

    // Puts the points at the top of the list, in their order, ahead of the
    // rows already there.
    void appendPoints(const Punkty& points);
    // The points of the list, the colour of the button, the layer of the box.
    void fillSeries(Seria& series);
    // Takes back the points that fillSeries gave series, for the next
    // fillSeries to use instead of reading the list again, as long as the
    // list does not change in between.
    void keepPoints(Seria& series);
    void setColour(int colourIndex);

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

    // The points of the list as the last fillSeries read them, and the
    // list's change count then.
    Punkty keptPoints;
    bool hasKeptPoints = false;
    unsigned long readAtChange = 0;
};
