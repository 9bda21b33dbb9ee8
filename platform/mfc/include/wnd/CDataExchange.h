#pragma once

// Data exchange between a dialog's controls and its fields. The exchange
// functions stop at the first failure with its message (Fail); the dialog
// shows it (UpdateData), so nothing here opens a window.

#include "wnd/CWnd.h"

#include <stdexcept>

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    // The control of the id, remembered as the one a failure points at.
    // Throws std::logic_error naming the dialog's template and the id when
    // the dialog has no such control (a fault of the program).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Ends the exchange with the message the user is shown.
    [[noreturn]] void Fail(const CString& message);
};

namespace mfc {

// What UpdateData catches: one failed exchange, with its message.
class DataExchangeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mfc

void DDX_Text(CDataExchange* exchange, int id, int& value);
void DDX_Text(CDataExchange* exchange, int id, double& value);
void DDX_Text(CDataExchange* exchange, int id, CString& value);
void DDX_Check(CDataExchange* exchange, int id, int& value);
void DDX_CBIndex(CDataExchange* exchange, int id, int& index);
// Subclasses the control of the id with the object, once.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDV_MinMaxDouble(CDataExchange* exchange, double const& value, double minimum, double maximum);
