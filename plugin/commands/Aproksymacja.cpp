/*
 * Runs the fitting of a line through selected points and words its results. selectPoints fills
 * points, compute passes them to fitLine and keeps the outcome in the fields, and the two text
 * methods format those fields, so they mean something only after compute has returned true.
 */
#include "Aproksymacja.h"

#include "Regresja.h"
#include "UI_Kolekcja.h"
#include "UI_Text.h"
#include "resource.h"

Aproksymacja::Aproksymacja() : points(0, 8) {}

Aproksymacja::~Aproksymacja() = default;

bool Aproksymacja::selectPoints()
{
    UI_Kolekcja selection;
    selection.select(_T("POINT"), loadText(IDS_PICK_POINTS));
    selection.collectPointPositions(points);
    return points.length() > 0;
}

bool Aproksymacja::compute()
{
    // Remarks of an earlier call must not mix with those of this one.
    remarks.RemoveAll();
    Regresja fit = fitLine(points);
    CString remark;
    if (fit.overflow) {
        remarks.Add(_T("The selected points lie too far apart to fit a line through them."));
        return false;
    }
    if (fit.count < 2) {
        remarks.Add(_T("Only one point was selected: a line needs at least two points of different x."));
        return false;
    }
    if (!fit.lineDefined) {
        remark.Format(_T("All %d selected points have the same x (%g): no line Y = a * X + b fits them."), fit.count,
                      points[0].x);
        remarks.Add(remark);
        return false;
    }
    // Reached only once a line exists; the refusals above return before any of these fields is
    // written.
    slope = fit.slope;
    intercept = fit.intercept;
    correlation = fit.correlation;
    deviation = fit.deviation;
    correlationDefined = fit.correlationDefined;
    deviationDefined = fit.deviationDefined;
    // An undefined statistic is not a failure: the line is still good, so only a remark is added.
    if (!correlationDefined) {
        remarks.Add(_T("All selected points have the same y: the correlation coefficient is undefined."));
    }
    if (!deviationDefined) {
        remarks.Add(_T("Only two points were selected: the standard deviation is undefined (it needs three)."));
    }
    return true;
}

// Appends, so whatever list already holds stays in front of the points.
void Aproksymacja::copyPoints(ZcGePoint3dArray& list) const { list.append(points); }

namespace {

CString statistic(double value, bool defined)
{
    CString text;
    if (defined) text.Format(_T("%f"), value);
    else text = _T("undefined");
    return text;
}

} // namespace

CString Aproksymacja::statisticsText()
{
    // The line feed is a plain character of the contents, not a paragraph
    // code of the multi-line text.
    return loadText(IDS_CORRELATION_COEFFICIENT) + _T(": ") + statistic(correlation, correlationDefined) + _T("\n") +
           loadText(IDS_STANDARD_DEVIATION) + _T(": ") + statistic(deviation, deviationDefined);
}

// The plus sign is fixed text: slope 2 and intercept -1 read "Y = 2.000000 * X + -1.000000".
CString Aproksymacja::equationText()
{
    CString text;
    text.Format(_T("Y = %f * X + %f"), slope, intercept);
    return text;
}
