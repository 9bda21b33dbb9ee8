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

void Wyk_calc_random::setParameters(double newBegin, double newEnd, double c1, double c2, double, double, double, double)
{
    setRange(newBegin, newEnd);
    a = c1;
    b = c2;
}

Wyk_calc_Param* Wyk_calc_random::describeParameters() const
{
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "A";
    param->values[0] = a;
    param->names[1] = "B";
    param->values[1] = b;
    return param;
}
