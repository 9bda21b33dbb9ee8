#pragma once

#include "Wyk_calc_AB.h"

// Pseudo-random points over the range: for each x, two draws of the C
// library's rand() (never seeded here), each taken modulo 100: the first
// times b is z, the second times a is y, and a y above 153 is negated.
class Wyk_calc_random : public Wyk_calc_AB {
public:
    Wyk_calc_random();
    void generate(Punkty& points) const override;
};
