/*
 * Lists the built-in functions and creates the generator for a chosen position. The two halves are
 * linked only by their order, so the names array, the switch and functionCount have to change
 * together.
 */
#include "Wyk_fcja_combo.h"

#include "UI_Text.h"
#include "Wyk_calc_10PowX.h"
#include "Wyk_calc_AxB.h"
#include "Wyk_calc_Circle.h"
#include "Wyk_calc_cosinus.h"
#include "Wyk_calc_log10.h"
#include "Wyk_calc_polynominal.h"
#include "Wyk_calc_sinus.h"
#include "Wyk_calc_xPowA.h"
#include "resource.h"

void Wyk_fcja_combo::PreSubclassWindow()
{
    // The list is not sorted: the position of an entry is its generator.
    const CString names[functionCount] = {loadText(IDS_CIRCLE), loadText(IDS_POLYNOMIAL), _T("sin(x)"), _T("cos(x)"),
                                          _T("log10(x)"), _T("Ax+B"), _T("X^A"), _T("10^X")};
    for (const CString& name : names) AddString(name);
    CComboBox::PreSubclassWindow();
}

std::unique_ptr<Wyk_calc> Wyk_fcja_combo::newGenerator(int index)
{
    // Position 5, for example, is "Ax+B" and gives a Wyk_calc_AxB. With nothing selected GetCurSel
    // returns -1, which ends in the default case, so callers must check for null.
    switch (index) {
    case 0: return std::make_unique<Wyk_calc_Circle>();
    case 1: return std::make_unique<Wyk_calc_polynominal>();
    case 2: return std::make_unique<Wyk_calc_sinus>();
    case 3: return std::make_unique<Wyk_calc_cosinus>();
    case 4: return std::make_unique<Wyk_calc_log10>();
    case 5: return std::make_unique<Wyk_calc_AxB>();
    case 6: return std::make_unique<Wyk_calc_xPowA>();
    case 7: return std::make_unique<Wyk_calc_10PowX>();
    default: return nullptr;
    }
}
