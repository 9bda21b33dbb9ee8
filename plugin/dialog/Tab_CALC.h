#pragma once

#include "Wyk_Serie_combo.h"
#include "Wyk_calc.h"
#include "Wyk_fcja_combo.h"
#include "resource.h"

#include <afxdialogex.h>

#include <memory>

class Wyk_calc_Param;
class Wykres_dlg;

// The functions page of the graph dialog (dialog 25002): one of the eight
// built-in functions with its range, step, parameters and a displacement
// is calculated into the series page chosen in the target list. The page
// computes nothing itself: it moves values between its controls and the
// generator of the chosen function.
class Tab_CALC : public CDialogEx {
public:
    enum { IDD = IDD_TAB_CALC };

    // A range function is calculated over at most this many steps (one
    // point more), so that a long range with a fine step cannot exhaust the
    // memory.
    static constexpr double maxSteps = 1000000;

    Tab_CALC();

    CEdit parameterEdits[6];
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
    double displacementX = 0.0;
    double displacementY = 0.0;
    double parameterA = 1.0;
    double parameterB = 1.0;
    double parameterC = 1.0;
    double parameterD = 1.0;
    double parameterE = 1.0;
    double parameterF = 1.0;
    double step = 1.0;
    CString parameterNames[6];
    CString rangeCaption;
    CString formulaText;
    Wyk_fcja_combo functionList;
    Wyk_Serie_combo targetList;
    // The generator of the chosen function; null until one is chosen.
    std::unique_ptr<Wyk_calc> generator;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnFunctionChanged();
    void OnCalculate();
    DECLARE_MESSAGE_MAP()

private:
    Wykres_dlg* graphDialog() const;
    void setGeneratorValues();
    void showParameters(const Wyk_calc_Param& record);
    // FALSE, after saying so, when the range holds more than maxSteps steps.
    BOOL checkPointCount();
    // FALSE, after saying so, when a point has a coordinate that is not a
    // finite number (a negative x to a fractional power, 10 to a power
    // beyond a double, a displacement beyond a double).
    BOOL checkFinite(const Punkty& points);
    void showError(LPCTSTR text);

    // The position in the function list of the function chosen, to name it.
    int functionIndex = -1;
};
