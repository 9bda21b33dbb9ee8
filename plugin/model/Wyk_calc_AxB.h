#pragma once

#include "Wyk_calc.h"

// Y = a * x + b over the range without its end.
class Wyk_calc_AxB : public Wyk_calc {
public:
    Wyk_calc_AxB();
    void generate(Punkty& points) const override;
    void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) override;
    Wyk_calc_Param* describeParameters() const override;

protected:
    double a = 1.0;
    double b = 1.0;
};
