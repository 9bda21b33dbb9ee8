#include "Wyk_calc_xPowA.h"

#include <cmath>

Wyk_calc_xPowA::Wyk_calc_xPowA()
{
    formulaText = "Y = X^A";
}

void Wyk_calc_xPowA::generate(Punkty& points) const
{
    generateRange(points, [this](double x) { return Punkt(x, std::pow(x, a), 0); });
}

void Wyk_calc_xPowA::setParameters(double newBegin, double newEnd, double c1, double, double, double, double, double)
{
    setRange(newBegin, newEnd);
    a = c1;
}

Wyk_calc_Param* Wyk_calc_xPowA::describeParameters() const
{
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "A";
    param->values[0] = a;
    return param;
}
