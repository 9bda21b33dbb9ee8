/*
 * Generator without coefficients: setParameters takes over only the range, and the step is set
 * separately through setStep.
 */
#pragma once

#include "Wyk_calc.h"

// Y = 10 to the power x.
class Wyk_calc_10PowX : public Wyk_calc {
public:
    Wyk_calc_10PowX();
    void generate(Punkty& points) const override;
    void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) override;
};
