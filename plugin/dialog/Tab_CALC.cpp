/*
 * Turns a chosen function and the values typed for it into points for a series page. Choosing a
 * function replaces the generator and fills the fields from the record it describes; calculating
 * sends the fields back to the generator, generates, shifts and hands the points to the graph
 * dialog. The member variables stand between the two sides: UpdateData(TRUE) must run before they
 * are used and UpdateData(FALSE) after they change. Every refusal is shown in a message box and
 * comes before the points are handed over.
 */
#include "Tab_CALC.h"

#include "DialogKeys.h"
#include "UI_Text.h"
#include "Wyk_calc_Circle.h"
#include "Wyk_calc_Param.h"
#include "Wykres_dlg.h"

#include <cmath>

BEGIN_MESSAGE_MAP(Tab_CALC, CDialogEx)
    ON_CBN_SELCHANGE(IDC_FUNCTION_COMBO, OnFunctionChanged)
    ON_BN_CLICKED(IDC_CALCULATE_BTN, OnCalculate)
END_MESSAGE_MAP()

Tab_CALC::Tab_CALC()
    : targetList([this](CStringArray& names) {
          // The list asks for the series names through this callback; without a graph dialog
          // around the page the names are left untouched.
          if (Wykres_dlg* dialog = graphDialog()) dialog->seriesNames(names);
      })
{
}

void Tab_CALC::DoDataExchange(CDataExchange* exchange)
{
    CDialogEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FUNCTION_COMBO, functionList);
    DDX_Text(exchange, IDC_FORMULA, formulaText);
    DDX_Control(exchange, IDC_TARGET_COMBO, targetList);
    DDX_Text(exchange, IDC_RANGE_START, rangeStart);
    DDX_Text(exchange, IDC_RANGE_END, rangeEnd);
    DDX_Text(exchange, IDC_DISPLACEMENT_X, displacementX);
    DDX_Text(exchange, IDC_DISPLACEMENT_Y, displacementY);
    DDX_Text(exchange, IDC_PARAMETER_A, parameterA);
    DDX_Text(exchange, IDC_PARAMETER_B, parameterB);
    DDX_Text(exchange, IDC_PARAMETER_C, parameterC);
    DDX_Text(exchange, IDC_PARAMETER_D, parameterD);
    DDX_Text(exchange, IDC_PARAMETER_E, parameterE);
    DDX_Text(exchange, IDC_PARAMETER_F, parameterF);
    // The six name ids, and the six edit ids in the loop further down, must be consecutive in
    // resource.h, since they are reached by adding 0 to 5 to the first.
    for (int i = 0; i < 6; ++i) DDX_Text(exchange, IDC_PARAMETER_NAME_A + i, parameterNames[i]);
    DDX_Text(exchange, IDC_RANGE_GROUP, rangeCaption);
    for (int i = 0; i < 6; ++i) DDX_Control(exchange, IDC_PARAMETER_A + i, parameterEdits[i]);
    DDX_Text(exchange, IDC_STEP, step);
    // The check must directly follow the exchange of step, because MFC puts the focus back on the
    // control exchanged last. Being the final entry, a step out of range, say 0, makes UpdateData
    // fail only after all other fields have been read.
    DDV_MinMaxDouble(exchange, step, 0.001, 1000);
}

BOOL Tab_CALC::OnInitDialog()
{
    // This runs the first data exchange, which writes the still empty formulaText and rangeCaption
    // to their controls; the captions have to be set after it or they would be wiped.
    CDialogEx::OnInitDialog();
    SetDlgItemText(IDC_CALCULATE_BTN, loadText(IDS_CALCULATE));
    SetDlgItemText(IDC_FORMULA, loadText(IDS_FORMULA));
    SetDlgItemText(IDC_RANGE_GROUP, loadText(IDS_RANGE));
    SetDlgItemText(IDC_DISPLACEMENT_GROUP, loadText(IDS_DISPLACEMENT));
    SetDlgItemText(IDC_STEP_LABEL, loadText(IDS_PRECISION));
    return TRUE;
}

BOOL Tab_CALC::PreTranslateMessage(MSG* message)
{
    blankDialogKeys(message);
    return CDialogEx::PreTranslateMessage(message);
}

// Null when the page sits in any other window; callers test for it and then do nothing.
Wykres_dlg* Tab_CALC::graphDialog() const
{
    // The page lies in the dialog's tab control, which lies in the dialog.
    CWnd* tabs = GetParent();
    return tabs ? dynamic_cast<Wykres_dlg*>(tabs->GetParent()) : nullptr;
}

// Copies the members, not the controls, so the fields must have been read by UpdateData(TRUE)
// beforehand.
void Tab_CALC::setGeneratorValues()
{
    generator->setParameters(rangeStart, rangeEnd, parameterA, parameterB, parameterC, parameterD, parameterE,
        parameterF);
    generator->setStep(step);
}

void Tab_CALC::OnFunctionChanged()
{
    // A value that does not read has been reported; the function still
    // changes, with the fields as they are.
    UpdateData(TRUE);
    // Kept apart until it is known to exist: a selection without a generator leaves the former
    // generator and its functionIndex in place, still matching each other.
    std::unique_ptr<Wyk_calc> chosen = Wyk_fcja_combo::newGenerator(functionList.GetCurSel());
    if (!chosen) return;
    generator = std::move(chosen);
    functionIndex = functionList.GetCurSel();
    formulaText = generator->formula();
    // Puts the new formula on the page before a validation message can hold up the rest.
    UpdateData(FALSE);

    generator->setRange(rangeStart, rangeEnd);
    setGeneratorValues();
    CString message;
    // A failed validation is only reported here; the fields are filled from the generator's record
    // all the same.
    if (!generator->validate(message)) showError(message);

    // The record is owned here and freed on return; showParameters copies what it needs out of it.
    std::unique_ptr<Wyk_calc_Param> record(generator->describeParameters());
    showParameters(*record);
    UpdateData(FALSE);
}

// Edits appear and vanish at once, but values and names go only into the members; the caller's
// UpdateData(FALSE) brings them to the screen.
void Tab_CALC::showParameters(const Wyk_calc_Param& record)
{
    double* values[6] = {&parameterA, &parameterB, &parameterC, &parameterD, &parameterE, &parameterF};
    for (int i = 0; i < 6; ++i) {
        parameterEdits[i].ShowWindow(SW_HIDE);
        parameterNames[i].Empty();
    }
    for (int i = 0; i < 6; ++i) {
        // An unnamed parameter keeps its edit hidden: a record naming only A and B shows two
        // edits.
        if (record.names[i].IsEmpty()) continue;
        parameterEdits[i].ShowWindow(SW_SHOW);
        parameterNames[i] = record.names[i];
        *values[i] = record.values[i];
    }
    // A to E always take the record's values (1 for a parameter the function
    // does not take); F keeps what it holds.
    for (int i = 0; i < 5; ++i) {
        *values[i] = record.values[i];
        parameterNames[i] = record.names[i];
    }
    rangeStart = record.begin;
    rangeEnd = record.end;
    step = record.step;
    rangeCaption = record.rangeLabel;
}

void Tab_CALC::OnCalculate()
{
    if (!UpdateData(TRUE)) return;
    if (!generator) {
        showError(loadText(IDS_ERR_NO_FUNCTION));
        return;
    }
    const int target = targetList.GetCurSel();
    if (target == CB_ERR) {
        showError(loadText(IDS_ERR_NO_TARGET_TAB));
        return;
    }
    // The fields may have been edited since the function was chosen, so the generator gets them
    // again before it validates.
    setGeneratorValues();
    CString message;
    if (!generator->validate(message)) {
        showError(message);
        return;
    }
    if (!checkPointCount()) return;
    Punkty points;
    generator->generate(points);
    // Shifting comes before the finite check so that an overflow caused by the displacement is
    // caught too.
    Wyk_calc::shift(points, Punkt(displacementX, displacementY, 0.0));
    if (!checkFinite(points)) return;
    if (Wykres_dlg* dialog = graphDialog()) dialog->addPointsToSeries(points, target);
}

BOOL Tab_CALC::checkPointCount()
{
    // The circle does not use the range: its step alone bounds it.
    if (dynamic_cast<const Wyk_calc_Circle*>(generator.get())) return TRUE;
    // For 0 to 10 with step 0.001 the quotient is 10000 and passes; 0 to 2000 gives 2000000 and is
    // refused. A reversed range with a positive step gives a negative quotient, which passes as
    // well.
    const double begin = generator->getBegin(), end = generator->getEnd(), stride = generator->getStep();
    // A range that is not a number gives no point at all.
    if (!((end - begin) / stride > maxSteps)) return TRUE;
    CString message;
    message.Format(_T("Error: The range %.15g to %.15g holds more than %.0f steps of %.15g; "
                      "choose a shorter range or a larger step"),
        begin, end, maxSteps, stride);
    showError(message);
    return FALSE;
}

BOOL Tab_CALC::checkFinite(const Punkty& points)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const Punkt& p = points[i];
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) continue;
        CString function, message;
        // The name comes from the stored index, not the current selection, which may have moved to
        // an entry that gave no generator.
        functionList.GetLBText(functionIndex, function);
        message.Format(_T("Error: The point %lld of %s is not a finite number (x = %.15g, y = %.15g); "
                          "nothing was calculated"),
            static_cast<long long>(i + 1), function.GetString(), p.x, p.y);
        showError(message);
        return FALSE;
    }
    return TRUE;
}

void Tab_CALC::showError(LPCTSTR text)
{
    ::MessageBox(m_hWnd, text, loadText(IDS_ERROR), MB_OK | MB_ICONERROR);
}
