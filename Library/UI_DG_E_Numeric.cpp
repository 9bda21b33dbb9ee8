#include "UI_DG_E_Numeric.h"

#include "UI_Text.h"

BEGIN_MESSAGE_MAP(UI_DG_E_Numeric, UI_Edit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CString UI_DG_E_Numeric::value() const
{
    CString text = windowText();
    if (text.IsEmpty()) return "0.000";
    return isNumberText(text) ? text : initialText;
}

// Losing the focus only puts back a text that is not a number; the value
// is committed by Enter or when the grid commits its editors.
void UI_DG_E_Numeric::OnKillFocus(CWnd* newWindow)
{
    CEdit::OnKillFocus(newWindow);
    if (!isNumberText(windowText())) SetWindowText(initialText);
}
