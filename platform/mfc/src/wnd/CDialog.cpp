#include "afxwin.h"

#include "DialogMnemonics.h"
#include "DialogTemplates.h"
#include "ModalLoop.h"

#include "ui/Transcript.h"
#include "win/ControlExtras.h"

#include <vector>

namespace {

// The controls Tab moves through: shown, enabled, with WS_TABSTOP, in
// creation order, including those of child pages (DS_CONTROL dialogs),
// also where a control holds the page (the page shown by a tab control
// follows the tab control). Shown is the control's own state: while a
// dialog initialises it is not on screen yet, and its first tab stop still
// takes the focus.
void collectTabStops(HWND parent, std::vector<HWND>& out, bool pagesOnly = false)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const bool shown = (::GetWindowLongPtr(child, GWL_STYLE) & WS_VISIBLE) != 0;
        if (!shown || !::IsWindowEnabled(child)) continue;
        const auto style = static_cast<DWORD>(::GetWindowLongPtr(child, GWL_STYLE));
        if (style & DS_CONTROL) {
            collectTabStops(child, out);
        } else {
            if (!pagesOnly && (style & WS_TABSTOP)) out.push_back(child);
            collectTabStops(child, out, true);
        }
    }
}

bool isEdit(HWND window)
{
    char name[16] = {};
    ::GetClassName(window, name, sizeof name);
    return std::string(name) == "Edit";
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialogMessage)
    ON_COMMAND(IDOK, OnOkCommand)
    ON_COMMAND(IDCANCEL, OnCancelCommand)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent), templateId_(templateId) {}

void CDialog::MapDialogRect(LPRECT rect)
{
    // Multiplying before dividing keeps the precision: 10 units at a character width of 6 give 60
    // / 4 = 15, where dividing first would give 12.
    rect->left = rect->left * PV_CHAR_WIDTH / 4;
    rect->right = rect->right * PV_CHAR_WIDTH / 4;
    rect->top = rect->top * PV_LINE_HEIGHT / 8;
    rect->bottom = rect->bottom * PV_LINE_HEIGHT / 8;
}

BOOL CDialog::createFromTemplate(UINT templateId, CWnd* parent)
{
    templateId_ = templateId;
    if (m_hWnd) return FALSE;
    const mfc::rc::DialogTemplate* found = mfc::findDialogTemplate(templateId);
    if (!found) {
        ui::Transcript::instance().write("\nDialog template " + std::to_string(templateId) +
                                         " is in no module of the resource chain.\n");
        return FALSE;
    }
    if (!mfc::createDialogWindow(*found, parent ? parent->m_hWnd : nullptr, *this)) return FALSE;
    // The stops are collected before WM_INITDIALOG is handled, so controls that the handler
    // enables or shows do not change which one is first.
    std::vector<HWND> stops;
    collectTabStops(m_hWnd, stops);
    HWND first = stops.empty() ? nullptr : stops.front();
    // A nonzero answer asks for the focus to go to the first stop; zero means the handler has
    // placed it itself. The handler may have destroyed that control, hence IsWindow.
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0) && first && ::IsWindow(first)) ::SetFocus(first);
    // The handler may also have destroyed the dialog, so the handle is tested again here and for
    // the return value.
    if (m_hWnd && (found->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return m_hWnd ? TRUE : FALSE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    modal_ = false;
    ended_ = false;
    return createFromTemplate(templateId, parent ? parent : m_pParentWnd);
}

INT_PTR CDialog::DoModal()
{
    // With no template, the call is made for its line in the transcript; it fails too, so the
    // result is -1.
    if (!mfc::findDialogTemplate(templateId_)) return createFromTemplate(templateId_, m_pParentWnd) ? 0 : -1;
    mfc::expectDialog(templateId_);
    modal_ = true;
    ended_ = false;
    // The answer if the loop ends without a call of EndDialog.
    result_ = IDCANCEL;
    // The modal frame stands on its own: it is not a child of its parent.
    if (!createFromTemplate(templateId_, nullptr)) {
        modal_ = false;
        return -1;
    }
    ShowWindow(SW_SHOW);
    try {
        mfc::runModalLoop(*this);
    } catch (...) {
        DestroyWindow();
        modal_ = false;
        throw;
    }
    DestroyWindow();
    modal_ = false;
    return result_;
}

void CDialog::EndDialog(int result)
{
    // The window is hidden, not destroyed, because the caller is often a handler of this same
    // window.
    ended_ = true;
    result_ = result;
    if (m_hWnd) ShowWindow(SW_HIDE);
}

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Only a DataExchangeFailure, meaning bad input, is turned into a message box and FALSE. The
// std::logic_error thrown for a missing or wrong control is a mistake in the program and passes on
// to the caller.
BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
        return TRUE;
    } catch (const mfc::DataExchangeFailure& failure) {
        AfxMessageBox(failure.what(), MB_OK | MB_ICONEXCLAMATION);
        if (HWND control = ::GetDlgItem(m_hWnd, exchange.m_idLastControl)) {
            ::SetFocus(control);
            if (exchange.m_bEditLastControl) ::SendMessage(control, EM_SETSEL, 0, -1);
        }
        return FALSE;
    }
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    return dialogKey(message) ? TRUE : FALSE;
}

// The keyboard of a dialog: Enter presses the focused push button or the
// default button, Escape the cancel button, Tab moves the focus (with
// Shift held, backwards), Alt and a letter go to the control whose caption
// marks the letter. Child pages leave this to the dialog they stand in.
bool CDialog::dialogKey(MSG* message)
{
    if (GetStyle() & DS_CONTROL) return false;
    if (message->message == WM_SYSCHAR) {
        const mfc::Mnemonic mnemonic = mfc::mnemonicIn(m_hWnd, static_cast<char>(message->wParam));
        if (!mnemonic.focus) return false;
        GotoDlgCtrl(CWnd::FromHandle(mnemonic.focus));
        if (mnemonic.press && ::GetFocus() == mnemonic.focus) ::SendMessage(mnemonic.focus, BM_CLICK, 0, 0);
        return true;
    }
    if (message->message != WM_KEYDOWN) return false;
    HWND focus = ::GetFocus();
    const auto code = focus ? static_cast<UINT>(::SendMessage(focus, WM_GETDLGCODE, 0, 0)) : 0u;
    if (code & DLGC_WANTALLKEYS) return false;
    switch (message->wParam) {
    case VK_RETURN: {
        HWND button = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ? focus : nullptr;
        if (!button) {
            std::vector<HWND> all;
            for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
                if (::SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) button = c;
        }
        const int id = button ? ::GetDlgCtrlID(button) : IDOK;
        if (button && !::IsWindowEnabled(button)) return true;
        SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return true;
    }
    case VK_ESCAPE:
        SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDCANCEL)));
        return true;
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        if (::GetKeyState(VK_SHIFT) < 0) PrevDlgCtrl();
        else NextDlgCtrl();
        return true;
    default: return false;
    }
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (!control) return;
    control->SetFocus();
    if (isEdit(control->m_hWnd)) control->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::NextDlgCtrl() { moveFocus(+1); }

void CDialog::PrevDlgCtrl() { moveFocus(-1); }

// To the next tab stop or the one before, round the ends; from no tab stop,
// to the first or the last.
void CDialog::moveFocus(int step)
{
    std::vector<HWND> stops;
    collectTabStops(m_hWnd, stops);
    if (stops.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    HWND focus = ::GetFocus();
    std::ptrdiff_t next = step > 0 ? 0 : count - 1;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (stops[static_cast<std::size_t>(i)] == focus) next = (i + step + count) % count;
    GotoDlgCtrl(CWnd::FromHandle(stops[static_cast<std::size_t>(next)]));
}

void CDialog::SetDlgItemText(int id, LPCTSTR text) { ::SetWindowText(::GetDlgItem(m_hWnd, id), text); }

int CDialog::GetDlgItemText(int id, CString& text) const
{
    CWnd* control = GetDlgItem(id);
    text = control ? control->windowText() : CString();
    return text.GetLength();
}

