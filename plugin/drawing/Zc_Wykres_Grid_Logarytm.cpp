/*
 * Draws the lines of a logarithmic x axis, where x is already a logarithm and each decade is 1
 * wide, divided at the mantissas 1 to 9. unit only decides whether anything is drawn, as the
 * spacing comes from log10. Lines are labelled as they are added, and the properties follow once
 * the loop ends.
 */
#include "Zc_Wykres_Grid_Logarytm.h"

#include "dbmtext.h"

#include <algorithm>
#include <climits>
#include <cmath>

Zc_Wykres_Grid_Logarytm::Zc_Wykres_Grid_Logarytm(const UI_Point& plane, const Punkt& direction, double unit, bool draw,
                                                 int colour, LPCTSTR layer, LPCTSTR linetype, bool drawLabel,
                                                 int precision)
    : Zc_Wykres_Grid(plane, direction, unit, draw, colour, layer, linetype, drawLabel, precision)
{
}

Zc_Wykres_Grid_Logarytm::Zc_Wykres_Grid_Logarytm(const Wykres_Grid& settings)
{
    copySettingsFrom(settings);
}

void Zc_Wykres_Grid_Logarytm::draw(const ZcDbExtents& box)
{
    if (!getDraw() || !(unit > 0.0)) return;
    const ZcGePoint3d least = box.minPoint();
    const ZcGePoint3d greatest = box.maxPoint();
    double decade = std::floor(least.x);
    double x = decade;
    UI_Point p(x, least.y, least.z);
    UI_Point q(x, greatest.y, greatest.z);
    double sign = x >= 0 ? 1.0 : -1.0;
    int mantissa = x >= 0 ? 1 : 9;
    // Every decade moves x on by one; the count only stops a box of no
    // sensible size (or a decade too large to move on from) running away.
    for (int lines = 0; greatest.x > x && lines < kMostGridLines; ++lines) {
        // When the walk arrives from the negative side, x = 0 still carries the shift and p is at
        // 1; the line at position 0 was already drawn one step earlier, from x = -1.
        if (x != 0.0) {
            addGridLine(p, q);
            labelDecade(p, static_cast<int>(mantissa * sign), static_cast<int>(std::clamp(decade, double(INT_MIN), double(INT_MAX))));
        }
        sign = x >= 0 ? 1.0 : -1.0;
        mantissa += static_cast<int>(sign);
        double shift = 0.0;
        if (sign < 0) {
            if (mantissa == 0) {
                decade += 1;
                mantissa = decade >= 0 ? 1 : 9;
            }
            // Left of 0 the mantissas fall from 9 to 1: decade -2 with mantissa 8 gives x = -0.903
            // - 2 = -2.903, and the shift puts the line at -1.903.
            shift = 1.0;
        } else if (mantissa > 9) {
            mantissa = 1;
            decade += 1;
        }
        x = sign * std::log10(static_cast<double>(mantissa)) + decade;
        p.x = q.x = x + shift;
    }
    applyProperties();
}

void Zc_Wykres_Grid_Logarytm::labelDecade(const UI_Point& p, int mantissa, int exponent)
{
    if (!drawLabel) return;
    CString contents;
    if (p.x == 0.0) {
        contents = "0";
    } else {
        // Mantissa 2 and exponent 3 show as 2*10 with a smaller raised 3.
        contents.Format("{\\A1;%d*%d{\\H0.7x;\\S%d^;}}", mantissa, 10, exponent);
    }
    addLabel(contents, p, ZcDbMText::kTopCenter);
}
