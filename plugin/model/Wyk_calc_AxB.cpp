#include "Wyk_calc_AxB.h"

#include <cmath>

Wyk_calc_AxB::Wyk_calc_AxB()
{
    formulaText = "Y = a * x + b)";
}

void Wyk_calc_AxB::generate(Punkty& points) const
{
    generateRange(points, [this](double x) { return Punkt(x, a * x + b, 0); }, false);
}

Wyk_calc_Param* Wyk_calc_AxB::describeParameters() const
{
    // The page offers 1.0 in both fields whatever the coefficients hold, so a
    // line is always proposed afresh as y = x + 1.
    Wyk_calc_Param* param = Wyk_calc_AB::describeParameters();
    param->values[0] = 1.0;
    param->values[1] = 1.0;
    return param;
}
