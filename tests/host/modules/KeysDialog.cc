// The test application's dialog for the keyboard of dialogs: captions that
// mark a letter with "&" (a label before an edit, a check box, two
// buttons, a letter two captions share) and a button that says it was
// pressed. On OK it prints what was entered.

#include "KeysDialog.h"

#include "afxwin.h"
#include "mfc/Resources.h"
#include "rxregsvc.h"
#include "zced.h"

#include <memory>

#define IDD_KEYS 700
#define IDC_KEYS_NAME 701
#define IDC_KEYS_FLAG 702
#define IDC_KEYS_APPLY 703
#define IDC_KEYS_FIRST 704
#define IDC_KEYS_SECOND 705

namespace {

const char* keysScript()
{
    return R"(
IDD_KEYS DIALOGEX 0, 0, 200, 90
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Keys"
BEGIN
    LTEXT           "&Name:",-1,8,10,30,8
    EDITTEXT        IDC_KEYS_NAME,40,8,80,14,ES_AUTOHSCROLL
    CONTROL         "&Flag",IDC_KEYS_FLAG,"Button",BS_AUTOCHECKBOX | WS_TABSTOP,8,30,60,10
    PUSHBUTTON      "&Apply",IDC_KEYS_APPLY,130,8,50,14
    EDITTEXT        IDC_KEYS_FIRST,8,48,40,14
    LTEXT           "Fish && &chips",-1,52,50,50,8
    EDITTEXT        IDC_KEYS_SECOND,104,48,40,14
    DEFPUSHBUTTON   "&OK",IDOK,80,70,50,14
    PUSHBUTTON      "Cancel",IDCANCEL,140,70,50,14
END
)";
}

const char* keysHeader()
{
    return "#define IDD_KEYS 700\n#define IDC_KEYS_NAME 701\n#define IDC_KEYS_FLAG 702\n#define IDC_KEYS_APPLY 703\n"
           "#define IDC_KEYS_FIRST 704\n#define IDC_KEYS_SECOND 705\n";
}

std::unique_ptr<mfc::ResourceModule> resources;

class KeysDialog : public CDialog {
public:
    KeysDialog() : CDialog(IDD_KEYS) {}
    CString name, first, second;
    int flag = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_KEYS_NAME, name);
        DDX_Check(dx, IDC_KEYS_FLAG, flag);
        DDX_Text(dx, IDC_KEYS_FIRST, first);
        DDX_Text(dx, IDC_KEYS_SECOND, second);
    }
    void onApply() { zcutPrintf("\nApplied."); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeysDialog, CDialog)
    ON_COMMAND(IDC_KEYS_APPLY, onApply)
END_MESSAGE_MAP()

void showKeysDialog()
{
    KeysDialog dialog;
    if (dialog.DoModal() != IDOK) return;
    zcutPrintf("\nKeys: name=%s flag=%d first=%s second=%s", dialog.name.GetString(), dialog.flag,
               dialog.first.GetString(), dialog.second.GetString());
}

} // namespace

void registerKeysDialog()
{
    resources = std::make_unique<mfc::ResourceModule>("TestAppKeys.zrx", keysScript(), keysHeader());
    zcedRegCmds->addCommand("TestApp", "KeysDialog", "KeysDialog", 0, showKeysDialog);
}

void unregisterKeysDialog() { resources.reset(); }
