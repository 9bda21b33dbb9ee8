#pragma once

#include <afxcmn.h>

// A tab control that owns up to three child pages, one per tab: the page
// of the selected tab is shown, the others hidden.
class UI_Tabs : public CTabCtrl {
public:
    ~UI_Tabs() override;

    // Puts the page into slot index (0 to 2) with a tab of that caption,
    // places it below the first tab inside the control and hides it. The
    // tab control owns the page from now on. FALSE for an index outside 0
    // to 2 or a slot that is taken (the page is then not taken over).
    BOOL addPage(CWnd* page, int index, LPCTSTR caption);

    CWnd* pages[3] = {nullptr, nullptr, nullptr};
    int pageCount = 0;
    int lastClicked = 0;
    int currentPage = 0;

protected:
    void OnSelectionChanged(NMHDR* header, LRESULT* result);
    void OnDestroy();
    void destroyPages();
    DECLARE_MESSAGE_MAP()
};
