#pragma once

#include "UI_Edit.h"

// The grid's editor of numeric cells: a text that is not a coordinate (not
// a number, not finite, or hexadecimal) gives back the text the editor
// started with, an empty one "0.000".
class UI_DG_E_Numeric : public UI_Edit {
public:
    using UI_Edit::UI_Edit;
    CString value() const override;

protected:
    void OnKillFocus(CWnd* newWindow);
    DECLARE_MESSAGE_MAP()
};
