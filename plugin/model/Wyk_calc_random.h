#pragma once

#include "Wyk_calc.h"

// Pseudo-random points over the range: for each x, two draws of the C
// library's rand() (never seeded here), each taken modulo 100: the first
// times b is z, the second times a is y, and a y above 153 is negated.
class Wyk_calc_random : public Wyk_calc {
public:
    Wyk_calc_random();
    void generate(Punkty& points) const override;
    void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) override;
    Wyk_calc_Param* describeParameters() const override;

protected:
    double a = 1.0;
    double b = 1.0;
};
