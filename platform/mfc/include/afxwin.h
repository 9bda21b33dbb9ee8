#pragma once

// The window half of the class library: windows with message maps,
// dialogs from the resource script's templates with data exchange, the
// controls, and the application's message boxes.

#include "afx.h"
#include "wnd/CWnd.h"
#include "wnd/CButton.h"
#include "wnd/CEdit.h"
#include "wnd/CStatic.h"
#include "wnd/CComboBox.h"
#include "wnd/CDialog.h"

// The application's name, the caption of its message boxes.
LPCTSTR AfxGetAppName();

// A message box with the application's caption, shown and answered like
// MessageBox (the transcript and "@msgbox Button").
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The same with the text of a string of the resource chain. A string that
// no module has gives an empty text, as the framework does.
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
