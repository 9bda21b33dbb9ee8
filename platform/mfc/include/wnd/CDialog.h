#pragma once

// Dialogs from the DIALOG/DIALOGEX templates of the resource chain.
//
// Dialog units become pixels with the fixed base unit of the dialog font
// (MS Shell Dlg 8): 4 horizontal units are PV_CHAR_WIDTH (6) pixels and 8
// vertical units PV_LINE_HEIGHT (13) pixels, so x pixels = x * 6 / 4 and
// y pixels = y * 13 / 8, rounded down. A dialog's client area is its
// template size; its caption is drawn above it.

#include "wnd/CDataExchange.h"
#include "wnd/CWnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Runs the dialog modally: the modal loop takes the user's actions from
    // the user-action stream until the dialog ends. Returns the value given
    // to EndDialog, or -1 when the template is missing.
    virtual INT_PTR DoModal();
    // A modeless dialog, for instance a page inside another dialog.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Moves the values between the controls and the fields through
    // DoDataExchange. On the first failure (a text that does not convert, a
    // value out of range) shows the failure's message box, puts the focus
    // back on the control and returns FALSE.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    BOOL PreTranslateMessage(MSG* message) override;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();
    void PrevDlgCtrl();

    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;

    UINT templateId() const { return templateId_; }
    bool hasEnded() const { return ended_; }
    int result() const { return result_; }

    static void MapDialogRect(LPRECT rect);

protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    LRESULT OnInitDialogMessage(WPARAM, LPARAM);
    void OnOkCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    BOOL createFromTemplate(UINT templateId, CWnd* parent);
    bool dialogKey(MSG* message);
    void moveFocus(int step);

    UINT templateId_ = 0;
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
};
