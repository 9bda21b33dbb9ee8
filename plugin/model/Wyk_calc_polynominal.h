#pragma once

#include "Wyk_calc.h"

// Y = a*x^3 + b*x^2 + c*x + d.
class Wyk_calc_polynominal : public Wyk_calc {
public:
    Wyk_calc_polynominal();
    void generate(Punkty& points) const override;
    void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) override;
    Wyk_calc_Param* describeParameters() const override;

protected:
    double a = 1.0;
    double b = 1.0;
    double c = 1.0;
    double d = 1.0;
};
