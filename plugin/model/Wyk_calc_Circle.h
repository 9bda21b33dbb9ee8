#pragma once

#include "Wyk_calc.h"

// A circle of radius r about the origin: points from angle 0 counter-
// clockwise every step degrees, the first point not repeated. The range is
// not used.
class Wyk_calc_Circle : public Wyk_calc {
public:
    Wyk_calc_Circle();
    void generate(Punkty& points) const override;
    // begin and end are taken and ignored; c1 is the radius.
    void setParameters(double begin, double end, double c1 = 1.0, double c2 = 1.0, double c3 = 1.0,
        double c4 = 1.0, double c5 = 1.0, double c6 = 1.0) override;
    // A step or radius that is not positive is reported; nothing is repaired.
    BOOL validate(CString& message) override;
    Wyk_calc_Param* describeParameters() const override;

protected:
    double r = 1.0;
};
