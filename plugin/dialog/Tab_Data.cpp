/*
 * Builds the three series pages inside their tab control and passes the two drawing buttons on to
 * the graph dialog, which does the drawing. The pages are created when this page initialises, so
 * seriesPage has nothing to give before that. The remembered state is held by reference and has to
 * outlive the page.
 */
#include "Tab_Data.h"

#include "DialogKeys.h"
#include "Tab_Seria.h"
#include "UI_Text.h"
#include "Wykres_dlg.h"
#include "Wykres_dlg_State.h"

BEGIN_MESSAGE_MAP(Tab_Data, CDialogEx)
    ON_BN_CLICKED(IDC_RYSUJWYKRES_ZC_BTN, OnDrawGraph)
    ON_BN_CLICKED(IDC_RYSUJLINIE_ZC_BTN, OnDrawSeries)
END_MESSAGE_MAP()

void Tab_Data::DoDataExchange(CDataExchange* exchange)
{
    CDialogEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_WYKRESY_SERIE_TABS, seriesTabs);
    DDX_Control(exchange, IDC_RYSUJWYKRES_ZC_BTN, drawGraphButton);
    DDX_Control(exchange, IDC_RYSUJLINIE_ZC_BTN, drawSeriesButton);
    DDX_Check(exchange, IDC_LOG_SCALE, logScale);
    DDX_Check(exchange, IDC_DRAW_SERIES1, drawSeries1);
    DDX_Check(exchange, IDC_DRAW_SERIES2, drawSeries2);
    DDX_Check(exchange, IDC_DRAW_SERIES3, drawSeries3);
}

BOOL Tab_Data::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetDlgItemText(IDC_LOG_SCALE, loadText(IDS_LOGARITHM_SCALE));
    SetDlgItemText(IDC_RYSUJWYKRES_ZC_BTN, loadText(IDS_DRAW_GRAPH));
    SetDlgItemText(IDC_RYSUJLINIE_ZC_BTN, loadText(IDS_DRAW_SERIA));

    const LPCTSTR captions[] = {_T("Seria1"), _T("Seria2"), _T("Seria3")};
    const int colours[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        auto* page = new Tab_Seria();
        // The tab control must already be attached to serve as parent; the base OnInitDialog did
        // that through DoDataExchange.
        if (!page->Create(Tab_Seria::IDD, &seriesTabs)) {
            delete page;
            continue;
        }
        // A page that addPage refuses still belongs to this loop, which destroys the window before
        // deleting its object.
        if (!seriesTabs.addPage(page, i, captions[i])) {
            page->DestroyWindow();
            delete page;
        }
    }
    // Creation may have skipped a page, so each is looked up and tested; page 1 gets colour 3.
    for (int i = 0; i < 3; ++i)
        if (Tab_Seria* page = seriesPage(i)) page->setColour(colours[i]);
    if (Tab_Seria* first = seriesPage(0)) {
        first->ShowWindow(SW_SHOW);
        first->SetFocus();
    }
    drawSeries1 = state.drawSeries1;
    drawSeries2 = state.drawSeries2;
    drawSeries3 = state.drawSeries3;
    return TRUE;
}

BOOL Tab_Data::PreTranslateMessage(MSG* message)
{
    blankDialogKeys(message);
    return CDialogEx::PreTranslateMessage(message);
}

Tab_Seria* Tab_Data::seriesPage(int index) const
{
    if (index < 0 || index > 2) return nullptr;
    // The cast is unchecked: it holds as long as only Tab_Seria pages are added to this tab
    // control.
    return static_cast<Tab_Seria*>(seriesTabs.pages[index]);
}

Wykres_dlg* Tab_Data::graphDialog() const
{
    // The page lies in the page tab control, which lies in the dialog.
    CWnd* tabs = GetParent();
    // Null when the page is placed in another window; the button handlers then do nothing.
    return tabs ? dynamic_cast<Wykres_dlg*>(tabs->GetParent()) : nullptr;
}

void Tab_Data::OnDrawGraph()
{
    if (Wykres_dlg* dialog = graphDialog()) dialog->drawGraph();
}

void Tab_Data::OnDrawSeries()
{
    if (Wykres_dlg* dialog = graphDialog()) dialog->drawSelectedSeries();
}
