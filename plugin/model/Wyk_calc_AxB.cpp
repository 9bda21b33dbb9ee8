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

void Wyk_calc_AxB::setParameters(double newBegin, double newEnd, double c1, double c2, double, double, double, double)
{
    setRange(newBegin, newEnd);
    a = c1;
    b = c2;
}

Wyk_calc_Param* Wyk_calc_AxB::describeParameters() const
{
    // The page offers 1.0 in both fields whatever the coefficients hold, so a
    // line is always proposed afresh as y = x + 1.
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "A";
    param->values[0] = 1.0;
    param->names[1] = "B";
    param->values[1] = 1.0;
    return param;
}
