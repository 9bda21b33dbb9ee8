/*
 * Keeps the first two coefficients for derived generators and adds them to the base class's
 * record, which the caller deletes.
 */
#include "Wyk_calc_AB.h"

void Wyk_calc_AB::setParameters(double newBegin, double newEnd, double c1, double c2, double, double, double, double)
{
    setRange(newBegin, newEnd);
    a = c1;
    b = c2;
}

Wyk_calc_Param* Wyk_calc_AB::describeParameters() const
{
    Wyk_calc_Param* param = Wyk_calc::describeParameters();
    param->names[0] = "A";
    param->values[0] = a;
    param->names[1] = "B";
    param->values[1] = b;
    return param;
}
