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
