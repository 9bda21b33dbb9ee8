#include "Wyk_calc_sinus.h"

#include <cmath>

Wyk_calc_sinus::Wyk_calc_sinus()
{
    formulaText = "Y = a * sin(b * x)";
}

void Wyk_calc_sinus::generate(Punkty& points) const
{
    generateRange(points, [this](double x) { return Punkt(x, a * std::sin(b * x), 0); });
}

void Wyk_calc_sinus::setParameters(double newBegin, double newEnd, double c1, double c2, double, double, double, double)
{
    setRange(newBegin, newEnd);
    a = c1;
    b = c2;
}

Wyk_calc_Param* Wyk_calc_sinus::describeParameters() const
{
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "A";
    param->values[0] = a;
    param->names[1] = "B";
    param->values[1] = b;
    return param;
}
