#pragma once

#include "UI_Combo.h"

#include <afx.h>
#include <zduiDialog.h>

// The point marking dialog (dialog 25007): the label options, "Mark" to
// pick points and label each with a point entity and a text of its name
// and user coordinates, "Close" to end. The options go to Oznacz_settings
// on closing: as the last "Mark" read them, with the start number advanced
// by the points marked since.
class Oznacz_dlg : public CZdUiDialog {
public:
    enum { IDD = 25007 };

    explicit Oznacz_dlg(CWnd* parent = nullptr);

    // The text of one label at user coordinates x, y, z: the name line
    // (prefix, number when numbering is on, suffix, then a blank) and the
    // lines "x = ", "y = ", "z = " with precisionIndex decimals.
    CString labelText(double x, double y, double z) const;

    UI_Combo_Precision precisionList;
    CString prefix;
    CString suffix;
    int startNumber = 1;
    int autoNumber = 0;
    int precisionIndex = 0;
    // The last number was given (see Oznacz_settings::numbersUsedUp).
    bool numbersUsedUp = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // "Mark": reads the controls and runs the pick loop with the dialog
    // hidden.
    void OnOK() override;
    // "Close" or Escape: ends the dialog and stores the options.
    void OnCancel() override;

private:
    // Picks points until the user ends the prompt, marking each.
    void markPoints();
};
