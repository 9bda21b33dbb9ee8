#include "Wyk_calc_polynominal.h"

#include <cmath>

Wyk_calc_polynominal::Wyk_calc_polynominal()
{
    formulaText = "a*x^3+b*x^2+c*x+d";
}

void Wyk_calc_polynominal::generate(Punkty& points) const
{
    generateRange(points, [this](double x) { return Punkt(x, a * x * x * x + b * x * x + c * x + d, 0); });
}

void Wyk_calc_polynominal::setParameters(double newBegin, double newEnd, double c1, double c2, double c3, double c4, double, double)
{
    setRange(newBegin, newEnd);
    a = c1;
    b = c2;
    c = c3;
    d = c4;
}

Wyk_calc_Param* Wyk_calc_polynominal::describeParameters() const
{
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "A";
    param->values[0] = a;
    param->names[1] = "B";
    param->values[1] = b;
    param->names[2] = "C";
    param->values[2] = c;
    param->names[3] = "D";
    param->values[3] = d;
    return param;
}
