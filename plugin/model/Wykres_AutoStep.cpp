#include "Wykres_AutoStep.h"

#include <algorithm>
#include <cmath>

namespace {

const double kLeastAxisTicks = 5;
const double kMostAxisTicks = 10;
const double kMostAdditionalLines = 50;

} // namespace

double linesOver(double step, double least, double greatest)
{
    const double first = std::floor(least / step);
    const double last = std::ceil(greatest / step);
    return std::max(0.0, last - first);
}

double automaticStep(double least, double greatest)
{
    if (!std::isfinite(least) || !std::isfinite(greatest)) return 1.0;
    if (greatest < least) std::swap(least, greatest);
    if (!(greatest - least > 0.0)) {
        if (least == 0.0) return 1.0;
        least = std::min(least, 0.0);
        greatest = std::max(greatest, 0.0);
    }
    const double range = greatest - least;
    if (!std::isfinite(range)) return 1.0;
    // From a tenth of the range's power of ten upwards: that step gives 10
    // to 100 lines, so one of the next few is the first to give at most 10.
    double power = std::pow(10.0, std::floor(std::log10(range)) - 1);
    // From 2 to 5 times a power of ten the ticks may fall from 11 to 4 in a
    // few alignments of the range (about one range in 400); 2.5 times it
    // then gives 8 or 9. From 1 to 2 and from 5 to 10 they cannot fall
    // below 5.
    for (int decade = 0; decade < 4; ++decade, power *= 10) {
        for (double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * power;
            const double lines = linesOver(step, least, greatest);
            if (lines > kMostAxisTicks) continue;
            if (lines < kLeastAxisTicks && linesOver(2.5 * power, least, greatest) <= kMostAxisTicks)
                return 2.5 * power;
            return step;
        }
    }
    return power;
}

double additionalGridStep(double axisStep, double least, double greatest)
{
    const double fifth = axisStep / 5;
    return linesOver(fifth, least, greatest) > kMostAdditionalLines ? axisStep / 2 : fifth;
}

int decimalsOfStep(double step)
{
    if (!(step > 0.0) || !std::isfinite(step)) return 0;
    // The fewest decimals that write the step itself: 2.5 (half of 5)
    // needs one, 0.04 two. Every multiple of the step then needs no more.
    double scaled = step;
    for (int decimals = 0; decimals < 15; ++decimals, scaled *= 10) {
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled) return decimals;
    }
    return 15;
}
