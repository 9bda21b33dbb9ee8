#pragma once

// A dialog that holds one control of each kind the library's controls bind
// to, shown without a modal loop so that a test can work it step by step
// with the input a person's hand produces.

#include "mfc/MessagePump.h"
#include "mfc/Resources.h"
#include "win/Windows.h"

#include <afxcmn.h>

#include <string>

#define IDD_HOST 900
#define IDC_HOST_LIST 901
#define IDC_HOST_TREE 902
#define IDC_HOST_TABS 903
#define IDC_HOST_BUTTON 904
#define IDC_HOST_COMBO 905

inline const char* hostScript()
{
    return R"(
IDD_HOST DIALOGEX 0, 0, 400, 250
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Host"
BEGIN
    CONTROL "",IDC_HOST_LIST,"SysListView32",LVS_REPORT | WS_BORDER | WS_TABSTOP,4,4,150,120
    CONTROL "",IDC_HOST_TREE,"SysTreeView32",TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER,160,4,120,120
    CONTROL "",IDC_HOST_TABS,"SysTabControl32",0,4,130,200,100
    PUSHBUTTON "",IDC_HOST_BUTTON,290,4,31,14
    COMBOBOX IDC_HOST_COMBO,290,30,60,30,CBS_DROPDOWN | WS_VSCROLL
END
)";
}

inline const char* hostHeader()
{
    return "#define IDD_HOST 900\n#define IDC_HOST_LIST 901\n#define IDC_HOST_TREE 902\n#define IDC_HOST_TABS 903\n"
           "#define IDC_HOST_BUTTON 904\n#define IDC_HOST_COMBO 905\n";
}

class ControlsHost {
public:
    ControlsHost() : module_("Host.zrx", hostScript(), hostHeader())
    {
        dialog.Create(IDD_HOST, nullptr);
        dialog.ShowWindow(SW_SHOW);
    }
    ~ControlsHost() { dialog.DestroyWindow(); }

    // Binds a library control to the control of the id, as DDX_Control does.
    void bind(CWnd& control, int id) { control.SubclassDlgItem(static_cast<UINT>(id), &dialog); }

    mfc::Input input() { return mfc::Input(dialog.m_hWnd); }

    // The middle of a rectangle given in the window's client coordinates, on the screen.
    static POINT screen(CWnd& window, const RECT& r)
    {
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        window.ClientToScreen(&p);
        return p;
    }
    void click(CWnd& window, const RECT& r) { input().click(screen(window, r)); }
    void type(const std::string& text) { input().type(text); }
    void key(UINT code, char character = 0) { input().key(code, character); }

    CDialog dialog{IDD_HOST};

private:
    mfc::ResourceModule module_;
};
