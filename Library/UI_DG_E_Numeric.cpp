#include "UI_DG_E_Numeric.h"

#include "UI_Text.h"

BEGIN_MESSAGE_MAP(UI_DG_E_Numeric, UI_Edit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

// A number that is not finite (1e309, -nan) or hexadecimal is no
// coordinate; it is refused like text.
bool isCoordinateText(const CString& text)
{
    double value = 0.0;
    return readCoordinate(text, value);
}

} // namespace

CString UI_DG_E_Numeric::value() const
{
    CString text = windowText();
    if (text.IsEmpty()) return "0.000";
    return isCoordinateText(text) ? text : initialText;
}

// Losing the focus only puts back a text that is not a number; the value
// is committed by Enter or when the grid commits its editors.
void UI_DG_E_Numeric::OnKillFocus(CWnd* newWindow)
{
    CEdit::OnKillFocus(newWindow);
    if (!isCoordinateText(windowText())) SetWindowText(initialText);
}
