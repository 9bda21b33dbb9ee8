#pragma once

#include "Wyk_calc.h"

// Y = log10(x); the range must begin above 0.
class Wyk_calc_log10 : public Wyk_calc {
public:
    Wyk_calc_log10();
    void generate(Punkty& points) const override;
    void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) override;
    // The range rule, then a range that begins at 0 or below is reported
    // and begins at 0 (which is still reported the next time).
    BOOL validate(CString& message) override;
};
