#include "Tab_CALC.h"

#include "DialogKeys.h"

BOOL Tab_CALC::PreTranslateMessage(MSG* message)
{
    blankDialogKeys(message);
    return CDialogEx::PreTranslateMessage(message);
}
