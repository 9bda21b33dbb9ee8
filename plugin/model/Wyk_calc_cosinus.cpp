#include "Wyk_calc_cosinus.h"

#include <cmath>

Wyk_calc_cosinus::Wyk_calc_cosinus()
{
    formulaText = "Y = a * cos(b * alfa)";
}

void Wyk_calc_cosinus::generate(Punkty& points) const
{
    generateRange(points, [this](double x) { return Punkt(x, a * std::cos(b * x), 0); });
}

void Wyk_calc_cosinus::setParameters(double newBegin, double newEnd, double c1, double c2, double, double, double, double)
{
    setRange(newBegin, newEnd);
    a = c1;
    b = c2;
}

Wyk_calc_Param* Wyk_calc_cosinus::describeParameters() const
{
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "A";
    param->values[0] = a;
    param->names[1] = "B";
    param->values[1] = b;
    return param;
}
