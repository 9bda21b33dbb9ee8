/*
 * Samples ten to the power x from begin up to and including end, with z at 0.
 */
#include "Wyk_calc_10PowX.h"

#include <cmath>

Wyk_calc_10PowX::Wyk_calc_10PowX()
{
    formulaText = "Y = 10^X";
}

void Wyk_calc_10PowX::generate(Punkty& points) const
{
    generateRange(points, [](double x) { return Punkt(x, std::pow(10.0, x), 0); });
}

void Wyk_calc_10PowX::setParameters(double newBegin, double newEnd, double, double, double, double, double, double)
{
    setRange(newBegin, newEnd);
}
