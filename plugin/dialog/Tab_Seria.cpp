/*
 * Runs one series page: it fills the point list from random values, a text file or a line of the
 * drawing, and saves it to a file. New points, whatever their source, go through appendPoints to
 * the top of the list. The points live in the page, and fillSeries lends them to a Seria by moving
 * them out, so a call of takeBackPoints must follow if the page is to go on showing them. Both
 * file handlers begin with UpdateData, because the separators they pass on are read from the edits
 * only in DoDataExchange.
 */
#include "Tab_Seria.h"

#include "DialogKeys.h"
#include "SeriesText.h"
#include "UI_CommandLine.h"
#include "UI_File.h"
#include "UI_Text.h"
#include "Wyk_calc_random.h"
#include "Wykres_dlg.h"

#include <utility>

BEGIN_MESSAGE_MAP(Tab_Seria, CDialog)
    ON_BN_CLICKED(IDC_RANDOM_BTN, OnRandom)
    ON_BN_CLICKED(IDC_LOAD_FROM_FILE_BTN, OnLoadFromFile)
    ON_BN_CLICKED(IDC_SAVE_TO_FILE_BTN, OnSaveToFile)
    ON_BN_CLICKED(IDC_REMOVE_SELECTED_BTN, OnRemoveSelected)
    ON_BN_CLICKED(IDC_CLEAR_LIST_BTN, OnClearList)
    ON_BN_CLICKED(IDC_WCZYTAJWSPZLINI_BTN, OnLoadFromGraph)
END_MESSAGE_MAP()

void Tab_Seria::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PUNKTY_GRID, pointList);
    DDX_Control(exchange, IDC_LAYER_COMBO, layerList);
    DDX_Control(exchange, IDC_COLSEL_BTN, colourButton);
    DDX_Text(exchange, IDC_COLUMN_SEPARATOR, columnSeparator);
    DDX_Control(exchange, IDC_WCZYTAJWSPZLINI_BTN, loadFromGraphButton);
    // A decimal mark that is no mark, or one of the column separators,
    // writes files that read back as other points: it is refused, and the
    // edit shows again the mark the page keeps.
    CString mark = decimalSeparator;
    // When the page is filled, mark carries the kept decimal separator to the edit; when it is
    // read, mark takes the typed text and the member stays as it was until the check has passed.
    // The column separators were read above, so the mark is tested against those just typed.
    DDX_Text(exchange, IDC_DECIMAL_SEPARATOR, mark);
    if (exchange->m_bSaveAndValidate && !isDecimalMark(mark, columnSeparator)) {
        SetDlgItemText(IDC_DECIMAL_SEPARATOR, decimalSeparator);
        CString message;
        message.Format(_T("The decimal mark \"%s\" is refused: it is \".\" or \",\" and none of the column separators \"%s\"."),
                       (LPCTSTR)mark, (LPCTSTR)columnSeparator);
        // Fail leaves by an exception, so the assignment below is not reached with a refused mark,
        // and UpdateData returns FALSE to the handler that called it.
        exchange->Fail(message);
    }
    decimalSeparator = mark;
}

BOOL Tab_Seria::isDecimalMark(const CString& mark, const CString& separators)
{
    // The comparison comes first, so GetAt(0) runs only on a text of one character, not on an
    // empty one. With separators ";," the mark "," is found at 1 and refused; with ";" Find gives
    // -1 and it is accepted.
    return (mark == _T(".") || mark == _T(",")) && separators.Find(mark.GetAt(0)) < 0;
}

BOOL Tab_Seria::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct {
        int control;
        UINT text;
    } texts[] = {
        {IDC_REMOVE_SELECTED_BTN, IDS_REMOVE_SELECTED}, {IDC_CLEAR_LIST_BTN, IDS_CLEAR_LIST},
        {IDC_RANDOM_BTN, IDS_RANDOM},                   {IDC_WCZYTAJWSPZLINI_BTN, IDS_LOAD_FROM_GRAPH},
        {IDC_LOAD_FROM_FILE_BTN, IDS_LOAD_FROM_FILE},   {IDC_SERIA_LINE_GROUP, IDS_SERIA_LINE_PROPERTIES},
        {IDC_COORDINATES_GROUP, IDS_COORDINATES},       {IDC_SAVE_TO_FILE_BTN, IDS_SAVE_TO_FILE},
        {IDC_COLUMN_LABEL, IDS_COLUMN},                 {IDC_DECIMAL_LABEL, IDS_DECIMAL_PLACES},
        {IDC_SEPARATOR_GROUP, IDS_SEPARATOR},
    };
    for (const auto& entry : texts) SetDlgItemText(entry.control, loadText(entry.text));
    return TRUE;
}

BOOL Tab_Seria::PreTranslateMessage(MSG* message)
{
    blankDialogKeys(message);
    return CDialog::PreTranslateMessage(message);
}

void Tab_Seria::appendPoints(Punkty&& added)
{
    pointList.insertPoints(0, std::move(added));
}

void Tab_Seria::appendPoints(const Punkty& added)
{
    // The named copy is a temporary, which selects the moving overload; the caller's points stay
    // untouched.
    appendPoints(Punkty(added));
}

void Tab_Seria::fillSeries(Seria& series)
{
    series.setPoints(std::move(points));
    series.setColour(colourButton.colour);
    CString layer;
    layerList.GetWindowText(layer);
    series.setLayer(layer);
}

void Tab_Seria::takeBackPoints(Seria& series)
{
    points = series.takePoints();
}

void Tab_Seria::setColour(int colourIndex)
{
    colourButton.setColour(colourIndex);
}

void Tab_Seria::showError(LPCTSTR text)
{
    ::MessageBox(m_hWnd, text, loadText(IDS_ERROR), MB_OK | MB_ICONERROR);
}

void Tab_Seria::OnRandom()
{
    Wyk_calc_random generator;
    generator.setStep(20);
    generator.setParameters(-1000, 1000, 3, -3);
    // A local list that hides the member of the same name: the shown points change only through
    // appendPoints.
    Punkty points;
    generator.generate(points);
    appendPoints(std::move(points));
}

void Tab_Seria::OnLoadFromFile()
{
    if (!UpdateData(TRUE)) return;
    UI_File file;
    if (!file.chooseFile(_T("csv"), TRUE, _T(""))) return;
    const CString path = file.getPath();
    // Filled apart from the page, so a load that throws half way leaves the list as it was.
    Punkty points;
    SeriesTextCheck check;
    try {
        points.loadFromFile(path, columnSeparator, decimalSeparator, &check);
    } catch (CException* error) {
        showError(error->GetMessageText());
        error->Delete();
        return;
    }
    appendPoints(std::move(points));
    const CString report = check.report(path);
    if (!report.IsEmpty()) printLine(report);
}

void Tab_Seria::OnSaveToFile()
{
    if (!UpdateData(TRUE)) return;
    UI_File file;
    if (!file.chooseFile(_T("csv"), FALSE, _T(""))) return;
    Seria series;
    fillSeries(series);
    CString reason;
    const BOOL saved = series.saveToFile(file.getPath(), columnSeparator, decimalSeparator, &reason);
    // The points return before the outcome is looked at, so a failed save keeps them too, and the
    // list has its rows again while the message box is open.
    takeBackPoints(series);
    if (!saved) showError(reason);
}

void Tab_Seria::OnRemoveSelected()
{
    // Each search starts again from the top, because deleting a row shifts the numbers of those
    // below it. A row that cannot be deleted would stay selected and be found again without end,
    // hence the break.
    for (int row = pointList.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = pointList.GetNextItem(-1, LVNI_SELECTED)) {
        if (!pointList.deleteRow(row)) break;
    }
    // With every row gone the list could take no point: it gets a new
    // insertion row.
    if (pointList.GetItemCount() == 0) pointList.clearPoints();
}

void Tab_Seria::OnClearList()
{
    pointList.clearPoints();
}

void Tab_Seria::OnLoadFromGraph()
{
    // The page lies in the series tabs, the data page and the page tabs of
    // the dialog.
    CWnd* window = this;
    for (int up = 0; up < 4 && window; ++up) window = window->GetParent();
    // With fewer than four parents window is null, and the cast then gives null as it does for a
    // window of another class; the button does nothing in either case.
    if (auto* dialog = dynamic_cast<Wykres_dlg*>(window)) dialog->loadFromGraph(*this);
}
