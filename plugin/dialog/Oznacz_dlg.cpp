#include "Oznacz_dlg.h"

#include "Oznacz_settings.h"
#include "UI_CommandLine.h"
#include "UI_Text.h"
#include "resource.h"

#include <climits>

Oznacz_dlg::Oznacz_dlg(CWnd* parent) : CZdUiDialog(IDD, parent) {}

BOOL Oznacz_dlg::OnInitDialog()
{
    CZdUiDialog::OnInitDialog();
    // The template has no usable caption: the dialog is named after its
    // button.
    SetWindowText(loadText(IDS_MARK));
    const struct {
        int control;
        UINT text;
    } texts[] = {
        {IDOK, IDS_MARK},
        {IDCANCEL, IDS_CLOSE},
        {IDC_PREFIX_LABEL, IDS_PREFIX},
        {IDC_SUFFIX_LABEL, IDS_SUFFIX},
        {IDC_AUTONUMBER, IDS_AUTONUMERATION},
        {IDC_START_NUMBER_LABEL, IDS_START_NUMBER},
        {IDC_ACCURACY_LABEL, IDS_ACCURACY},
    };
    for (const auto& entry : texts) SetDlgItemText(entry.control, loadText(entry.text));

    const Oznacz_settings& settings = Oznacz_settings::instance();
    prefix = settings.prefix;
    suffix = settings.suffix;
    startNumber = settings.startNumber;
    autoNumber = settings.autoNumber;
    precisionIndex = settings.precisionIndex;
    numbersUsedUp = settings.numbersUsedUp;
    UpdateData(FALSE);
    // After the largest number was given there is none to offer: the box
    // stays empty, so that "Mark" asks for a start number instead of naming
    // a point 2147483647 a second time.
    if (numbersUsedUp) {
        SetDlgItemText(IDC_START_NUMBER, "");
        CString said;
        said.Format("Every number up to %d has been given: type a start number to mark more points.", INT_MAX);
        printLine(said);
    }
    return TRUE;
}

void Oznacz_dlg::DoDataExchange(CDataExchange* exchange)
{
    CZdUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PRECISION_COMBO, precisionList);
    DDX_Text(exchange, IDC_PREFIX, prefix);
    DDX_Text(exchange, IDC_SUFFIX, suffix);
    DDX_Text(exchange, IDC_START_NUMBER, startNumber);
    DDX_Check(exchange, IDC_AUTONUMBER, autoNumber);
    DDX_CBIndex(exchange, IDC_PRECISION_COMBO, precisionIndex);
}

void Oznacz_dlg::OnOK()
{
    // A start number that is not a whole number has been named in a message
    // box and has the focus: the user mends it before picking, rather than
    // marking points with a number the dialog does not show.
    if (!UpdateData(TRUE)) return;
    numbersUsedUp = false;
    ShowWindow(SW_HIDE);
    BeginEditorCommand();
    markPoints();
    CompleteEditorCommand(TRUE);
    ShowWindow(SW_SHOW);
}

void Oznacz_dlg::OnCancel()
{
    CZdUiDialog::OnCancel();
    Oznacz_settings& settings = Oznacz_settings::instance();
    settings.prefix = prefix;
    settings.suffix = suffix;
    settings.startNumber = startNumber;
    settings.autoNumber = autoNumber;
    settings.precisionIndex = precisionIndex;
    settings.numbersUsedUp = numbersUsedUp;
}
