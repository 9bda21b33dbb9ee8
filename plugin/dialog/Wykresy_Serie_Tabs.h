#pragma once

#include "UI_Tabs.h"

class UI_Edit;

// The tab control of the three series pages. The caption of a tab is the
// name of its series: a click on the tab that was clicked last opens an
// editor over the caption; Enter or leaving it takes the text (even an
// empty one), Escape puts the old caption back.
class Wykresy_Serie_Tabs : public UI_Tabs {
public:
    ~Wykresy_Serie_Tabs() override;

    CString caption(int index) const;
    void setCaption(int index, LPCTSTR text);

    UI_Edit* captionEditor = nullptr;
    CString savedCaption;

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    LRESULT OnEditorDone(WPARAM, LPARAM);
    LRESULT OnEditorEscape(WPARAM, LPARAM);
    void openCaptionEditor(int index);
    void closeCaptionEditor();
    void showSelectedPage();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
