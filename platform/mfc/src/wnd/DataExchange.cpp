/*
 * Moves values between a dialog's controls and its members, in the direction given by
 * m_bSaveAndValidate. Each exchange prepares its control first, which records the id that
 * CDialog::UpdateData later uses to put the focus on a field with bad input. Bad input leaves
 * through Fail as a DataExchangeFailure, while a missing or unsuitable control throws
 * std::logic_error. Exchanges made before a failure keep their effect, so a failed save can leave
 * some members already updated.
 */
#include "afxwin.h"
#include "ui/CaselessText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// The framework's standard messages for text that does not convert.
const char* const kNotAnInteger = "Please enter an integer.";
const char* const kNotANumber = "Please enter a number.";

bool onlyBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t') ++p;
    // Blanks after a number are accepted, other characters are not: "12 " passes and "12 a" fails.
    return *p == '\0';
}

CString textOf(HWND control)
{
    return CWnd::FromHandle(control)->windowText();
}

// Numbers written back into controls: integers plainly, doubles with the
// fifteen significant digits a double holds.
CString formatted(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

std::string dialogName(const CDataExchange* dx)
{
    // Any window may stand behind the exchange; one that is not a CDialog is named as dialog 0.
    auto* dialog = dynamic_cast<CDialog*>(dx->m_pDlgWnd);
    return "dialog " + std::to_string(dialog ? dialog->templateId() : 0u);
}

// A check box's state or a combo box's selection read from or written to a
// control of another kind would be lost without a word: the exchange
// refuses it, as it refuses a missing control.
void requireClass(const CDataExchange* dx, HWND control, const char* className, const char* what)
{
    char name[64] = {};
    ::GetClassName(control, name, sizeof name);
    if (ui::sameNoCase(name, className)) return;
    throw std::logic_error("data exchange: " + dialogName(dx) + " control " + std::to_string(dx->m_idLastControl) +
                           " is of the class " + name + ", not " + what);
}

} // namespace

HWND CDataExchange::PrepareCtrl(int id)
{
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!control) throw std::logic_error("data exchange: " + dialogName(this) + " has no control " + std::to_string(id));
    // Recorded only once the control is found. The edit flag is cleared here, which is why
    // PrepareEditCtrl sets it after this call and not before.
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail(const CString& message)
{
    // Does not return, so callers need no return of their own and leave the member as it was.
    throw mfc::DataExchangeFailure(message.str());
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        CString text;
        text.Format("%d", value);
        ::SetWindowText(control, text);
        return;
    }
    CString text = textOf(control);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    long read = std::strtol(text, &end, 10);
    // Refuses text without digits, text with trailing characters, and numbers beyond 32 bits.
    // 3000000000 is above INT32_MAX, so it fails even where long has 64 bits and errno stays
    // clear.
    if (end == text.GetString() || !onlyBlanks(end) || errno == ERANGE || read < INT32_MIN || read > INT32_MAX)
        dx->Fail(kNotAnInteger);
    value = static_cast<int>(read);
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        ::SetWindowText(control, formatted("%.15g", value));
        return;
    }
    CString text = textOf(control);
    char* end = nullptr;
    double read = std::strtod(text, &end);
    // If nothing was converted, end still points at the start of the text; this also catches an
    // empty field.
    if (end == text.GetString() || !onlyBlanks(end)) dx->Fail(kNotANumber);
    value = read;
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) value = textOf(control);
    else ::SetWindowText(control, value);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareCtrl(id);
    requireClass(dx, control, "Button", "a check box (Button)");
    if (dx->m_bSaveAndValidate) value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    else ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    HWND control = dx->PrepareCtrl(id);
    requireClass(dx, control, "ComboBox", "a combo box (ComboBox)");
    // An index of -1 means no selection in both directions.
    if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    else ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // UpdateData may run many times for a dialog; after the first binding there is nothing left to
    // do.
    if (control.m_hWnd) return;
    if (!control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd)) {
        dx->PrepareCtrl(id); // names the missing control
        // Reached only when the control exists, because PrepareCtrl throws otherwise.
        throw std::logic_error("data exchange: control " + std::to_string(id) + " is bound to another object");
    }
}

void DDV_MinMaxDouble(CDataExchange* dx, double const& value, double minimum, double maximum)
{
    // Both limits are allowed values, and a NaN is refused because it fails both comparisons. The
    // check must directly follow the exchange of its value: it prepares no control, so the focus
    // goes to the one prepared last.
    if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    CString message;
    message.Format("Please enter a number between %.15g and %.15g.", minimum, maximum);
    dx->Fail(message);
}
