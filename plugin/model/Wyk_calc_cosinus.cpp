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
