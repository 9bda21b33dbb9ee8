/*
 * Walks one full turn, with step as an angle in degrees, and adds points of a circle of radius r
 * around the origin; begin and end play no part.
 */
#include "Wyk_calc_Circle.h"

#include "UI_Text.h"
#include "resource.h"

#include <cmath>
#include <numbers>

Wyk_calc_Circle::Wyk_calc_Circle()
{
    formulaText = "X = r*cos(alfa)\nY = r*sin(alfa) ";
    step = 1.0;
}

void Wyk_calc_Circle::generate(Punkty& points) const
{
    if (!(step > 0)) return;
    // The count is wide so that a tiny step cannot overflow it.
    for (long long i = 0; static_cast<double>(i) < 360.0 / step; ++i) {
        // Computed afresh from i, so rounding does not build up; step 90 gives 0, 90, 180 and 270,
        // without repeating the start at 360.
        double angle = static_cast<double>(i) * step * std::numbers::pi / 180.0;
        points.Add(Punkt(r * std::cos(angle), r * std::sin(angle), 0));
    }
}

void Wyk_calc_Circle::setParameters(double, double, double c1, double, double, double, double, double)
{
    r = c1;
}

// Replaces the base check: the range is not tested and no value is repaired.
BOOL Wyk_calc_Circle::validate(CString& message)
{
    if (step <= 0) {
        message = loadText(IDS_ERR_ANGLE_ACCURACY_NOT_POSITIVE);
        return FALSE;
    }
    if (r <= 0) {
        message = loadText(IDS_ERR_RADIUS_NOT_POSITIVE);
        return FALSE;
    }
    return TRUE;
}

Wyk_calc_Param* Wyk_calc_Circle::describeParameters() const
{
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "R";
    param->values[0] = r;
    return param;
}
