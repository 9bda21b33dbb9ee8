#include "Wyk_calc_log10.h"

#include "UI_Text.h"
#include "resource.h"

#include <cmath>

Wyk_calc_log10::Wyk_calc_log10()
{
    formulaText = "Y = log10(X)";
}

void Wyk_calc_log10::generate(Punkty& points) const
{
    generateRange(points, [](double x) { return Punkt(x, std::log10(x), 0); });
}

void Wyk_calc_log10::setParameters(double newBegin, double newEnd, double, double, double, double, double, double)
{
    setRange(newBegin, newEnd);
}

BOOL Wyk_calc_log10::validate(CString& message)
{
    if (!Wyk_calc::validate(message)) return FALSE;
    if (begin <= 0) {
        begin = 0;
        message = loadText(IDS_ERR_BEGIN_NOT_POSITIVE);
        return FALSE;
    }
    return TRUE;
}
