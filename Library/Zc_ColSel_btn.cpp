#include "Zc_ColSel_btn.h"

#include "UI_Colors.h"
#include "UI_Messages.h"

BEGIN_MESSAGE_MAP(Zc_ColSel_btn, UI_Button)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_WM_KILLFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void Zc_ColSel_btn::setColour(int index)
{
    colour = index;
    repaint();
}

void Zc_ColSel_btn::repaint()
{
    Invalidate(TRUE);
    UpdateWindow();
}

void Zc_ColSel_btn::OnClicked()
{
    notified = 1;
    colorDialog(colour, colour);
    notified = 0;
    // Painted before the owner hears of it, since the owner may remove the
    // button; the owner hears of every use of the dialog, whatever was chosen.
    repaint();
    notifyOwner(owner, notified, WM_UI_ColSel_SelChanged);
}

void Zc_ColSel_btn::OnKillFocus(CWnd* newWindow)
{
    UI_Button::OnKillFocus(newWindow);
    notifyOwner(owner, notified, WM_UI_ColSel_KILL);
}

BOOL Zc_ColSel_btn::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(client);
    dc->FillSolidRect(client, indexColorToRgb(colour));
    return TRUE;
}

void Zc_ColSel_btn::OnPaint()
{
    ValidateRect(nullptr);
}
