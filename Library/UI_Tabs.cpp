/*
 * Keeps up to three page windows in slots 0 to 2 and shows the one whose tab is chosen. The pages
 * belong to the control once added, so they must be allocated with new.
 */
#include "UI_Tabs.h"

BEGIN_MESSAGE_MAP(UI_Tabs, CTabCtrl)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelectionChanged)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

UI_Tabs::~UI_Tabs()
{
    // Finds nothing left to do when OnDestroy has already run, as the slots are then null.
    destroyPages();
}

BOOL UI_Tabs::addPage(CWnd* page, int index, LPCTSTR caption)
{
    if (!page || index < 0 || index > 2 || pages[index]) return FALSE;
    pages[index] = page;
    InsertItem(index, caption);
    CRect first, client;
    GetItemRect(0, first);
    GetClientRect(client);
    // With a first tab at left 2, bottom 20 and a 300 by 200 client area, the page sits at (3, 21)
    // and measures 295 by 176.
    const int x = first.left + 1, y = first.bottom + 1;
    page->MoveWindow(x, y, client.Width() - first.left - 3, client.Height() - y - 3);
    page->ShowWindow(SW_HIDE);
    ++pageCount;
    return TRUE;
}

void UI_Tabs::OnSelectionChanged(NMHDR*, LRESULT* result)
{
    const int focus = GetCurFocus();
    if (focus != currentPage && focus >= 0 && focus <= 2) {
        if (pages[currentPage]) pages[currentPage]->ShowWindow(SW_HIDE);
        currentPage = focus;
        if (pages[currentPage]) {
            pages[currentPage]->ShowWindow(SW_SHOW);
            pages[currentPage]->SetFocus();
        }
    }
    *result = 0;
}

void UI_Tabs::OnDestroy()
{
    // Done before the base handler, while the pages' parent window still exists.
    destroyPages();
    CTabCtrl::OnDestroy();
}

void UI_Tabs::destroyPages()
{
    for (CWnd*& page : pages) {
        if (!page) continue;
        page->DestroyWindow();
        delete page;
        page = nullptr;
    }
    pageCount = 0;
}
