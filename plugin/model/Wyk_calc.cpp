/*
 * Holds the range and step that the generators share, checks them before use and copies them into
 * a record for display.
 */
#include "Wyk_calc.h"

#include "UI_Text.h"
#include "resource.h"

void Wyk_calc::setRange(double newBegin, double newEnd)
{
    begin = newBegin;
    end = newEnd;
}

BOOL Wyk_calc::validate(CString& message)
{
    if (end < begin) {
        message = loadText(IDS_ERR_BEGIN_NOT_BELOW_END);
        // With begin 5 and end 2, begin becomes 2, so the next call passes this test and goes on
        // to the step.
        begin = end;
        return FALSE;
    }
    if (step <= 0) {
        message = loadText(IDS_ERR_DENSITY_NOT_POSITIVE);
        step = 1.0;
        return FALSE;
    }
    return TRUE;
}

Wyk_calc_Param* Wyk_calc::describeParameters() const
{
    auto* param = new Wyk_calc_Param();
    param->begin = begin;
    param->end = end;
    param->step = step;
    return param;
}

void Wyk_calc::shift(Punkty& points, const Punkt& offset)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        Punkt& p = points.ElementAt(i);
        p.set(p.x + offset.x, p.y + offset.y, p.z + offset.z);
    }
}
