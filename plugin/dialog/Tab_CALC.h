#pragma once

#include "resource.h"

#include <afxdialogex.h>

// The functions page of the graph dialog (dialog 25002), where points are
// computed from the built-in functions into a series. Only its window
// exists so far: its controls do nothing yet.
class Tab_CALC : public CDialogEx {
public:
    enum { IDD = IDD_TAB_CALC };

protected:
    BOOL PreTranslateMessage(MSG* message) override;
};
