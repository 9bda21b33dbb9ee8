/*
 * Supplies a resource script and the matching header as text, from which a test builds a resource
 * module, plus two dialog classes bound to templates 100 and 200. The ids exist twice, as macros
 * for the C++ code and as defines inside the header text, and both must agree. When a dialog
 * opens, its init handler counts the call and the base class then moves the fields into the
 * controls. Public switches let a test make the first dialog refuse to cancel or lose keys.
 */
#pragma once

// A small resource module with the dialogs the window tests open.

#include "afxwin.h"
#include "mfc/Resources.h"

#include <memory>

#define IDD_TEST 100
#define IDC_NAME 101
#define IDC_COUNT 102
#define IDC_RATIO 103
#define IDC_FLAG 104
#define IDC_CHOICE 105
#define IDD_PAGE 200
#define IDC_PAGE_EDIT 201
#define IDD_CONTROLS 300
#define IDC_LIST 301
#define IDC_TREE 302
#define IDC_TABS 303
#define IDC_NARROW_EDIT 304

// The control ids are names here and get their numbers from testDialogHeader, so the two texts
// belong together. Positions and sizes are in dialog units, not pixels.
inline const char* testDialogScript()
{
    return R"(
IDD_TEST DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Test"
FONT 8, "MS Shell Dlg", 400, 0, 0x1
BEGIN
    DEFPUSHBUTTON   "OK",IDOK,10,80,50,14
    PUSHBUTTON      "Cancel",IDCANCEL,70,80,50,14
    EDITTEXT        IDC_NAME,10,10,80,14,ES_AUTOHSCROLL
    EDITTEXT        IDC_COUNT,10,30,80,14
    EDITTEXT        IDC_RATIO,10,50,80,14
    CONTROL         "Flag",IDC_FLAG,"Button",BS_AUTOCHECKBOX | WS_TABSTOP,100,10,60,10
    COMBOBOX        IDC_CHOICE,100,30,60,60,CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
END

IDD_CONTROLS DIALOGEX 0, 0, 300, 200
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Controls"
BEGIN
    CONTROL         "",IDC_LIST,"SysListView32",LVS_REPORT | WS_BORDER | WS_TABSTOP,4,4,120,100
    CONTROL         "",IDC_TREE,"SysTreeView32",TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER,130,4,100,100
    CONTROL         "",IDC_TABS,"SysTabControl32",0,4,110,200,60
    EDITTEXT        IDC_NARROW_EDIT,240,4,40,14,ES_AUTOHSCROLL
END

IDD_PAGE DIALOGEX 0, 0, 100, 40
STYLE DS_SETFONT | DS_CONTROL | WS_CHILD
FONT 8, "MS Shell Dlg"
BEGIN
    EDITTEXT        IDC_PAGE_EDIT,4,4,60,14
END
)";
}

inline const char* testDialogHeader()
{
    // Repeats the macros above value for value; an id changed in one place only would make
    // GetDlgItem or the exchange look for a control that the template does not have.
    return "#define IDD_TEST 100\n#define IDC_NAME 101\n#define IDC_COUNT 102\n#define IDC_RATIO 103\n"
           "#define IDC_FLAG 104\n#define IDC_CHOICE 105\n#define IDD_PAGE 200\n#define IDC_PAGE_EDIT 201\n"
           "#define IDD_CONTROLS 300\n#define IDC_LIST 301\n#define IDC_TREE 302\n#define IDC_TABS 303\n"
           "#define IDC_NARROW_EDIT 304\n";
}

// The dialog of template 100 with one field of each kind of exchange.
class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(IDD_TEST) {}

    CString name = "first";
    int count = 3;
    double ratio = 0.5;
    int flag = 0;
    int choice = 1;
    CComboBox choices;
    int initialised = 0;
    bool refuseToClose = false;
    bool swallowEnterAndEscape = false;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_CHOICE, choices);
        DDX_Text(dx, IDC_NAME, name);
        DDX_Text(dx, IDC_COUNT, count);
        DDX_Text(dx, IDC_RATIO, ratio);
        // Must directly follow the exchange of ratio, as it checks the value just read. Saving 0
        // fails against the minimum 0.001 and ends the exchange there: name and count are already
        // taken over, flag and choice are not.
        DDV_MinMaxDouble(dx, ratio, 0.001, 1000);
        DDX_Check(dx, IDC_FLAG, flag);
        DDX_CBIndex(dx, IDC_CHOICE, choice);
    }
    BOOL OnInitDialog() override
    {
        ++initialised;
        // The strings must be in the list before the base class runs the first exchange, or choice
        // 1 could not select "one". The member choices is not attached until that exchange, hence
        // the message to the raw window handle.
        for (const char* item : {"zero", "one", "two"})
            ::SendMessage(::GetDlgItem(m_hWnd, IDC_CHOICE), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        return CDialog::OnInitDialog();
    }
    void OnCancel() override
    {
        // While refuseToClose is set, the dialog stays open after Cancel, so DoModal does not
        // return by this way.
        if (!refuseToClose) CDialog::OnCancel();
    }
    // The keyboard filter of the plug-in's dialogs: Enter and Escape lose
    // their key code before the dialog sees them.
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (swallowEnterAndEscape && message->message == WM_KEYDOWN &&
            (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE))
            message->wParam = 0;
        // The changed message still goes on as a key press with code 0, so the base class sees
        // neither Enter for the default button nor Escape for Cancel.
        return CDialog::PreTranslateMessage(message);
    }
};

// Its template has WS_CHILD and no caption, so the page lives inside a parent window.
class TestPage : public CDialog {
public:
    TestPage() : CDialog(IDD_PAGE) {}
    int initialised = 0;

protected:
    BOOL OnInitDialog() override
    {
        ++initialised;
        return CDialog::OnInitDialog();
    }
};
