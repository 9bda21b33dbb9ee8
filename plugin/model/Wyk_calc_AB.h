#pragma once

#include "Wyk_calc.h"

// A generator of two coefficients, a and b, taken from the first two fields
// of the functions page and shown there as "A" and "B".
class Wyk_calc_AB : public Wyk_calc {
public:
    void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) override;
    Wyk_calc_Param* describeParameters() const override;

protected:
    double a = 1.0;
    double b = 1.0;
};
