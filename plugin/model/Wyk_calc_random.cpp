#include "Wyk_calc_random.h"

#include <cstdlib>

Wyk_calc_random::Wyk_calc_random()
{
    formulaText = "Pseudo randomized points";
}

void Wyk_calc_random::generate(Punkty& points) const
{
    generateRange(points, [this](double x) {
        int first = std::rand() % 100;
        int second = std::rand() % 100;
        double z = first * b;
        double y = second * a;
        if (y / 17 > 9) y = -y;
        return Punkt(x, y, z);
    });
}
