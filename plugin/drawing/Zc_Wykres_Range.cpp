/*
 * Checks values against kLargestGraphValue before anything is drawn and answers with a message,
 * where an empty string means that all is in range. The list check runs the series check on each
 * series in turn and stops at the first message, so the user hears of one point at a time.
 */
#include "Zc_Wykres_Range.h"

#include "Wykres_ListaSerii.h"
#include "Wykres_Seria.h"

#include <cmath>

namespace {

// A NaN fails this comparison and an infinity exceeds the limit, so neither fits.
bool fits(double value) { return std::fabs(value) <= kLargestGraphValue; }

} // namespace

CString seriesRangeError(const Wykres_Seria& series, bool logarithmicX)
{
    const Punkty& points = series.getPoints();
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const Punkt& p = points.GetAt(i);
        const struct {
            const char* name;
            double value;
            bool checked;
        } coordinates[] = {{"x", p.x, !logarithmicX}, {"y", p.y, true}, {"z", p.z, true}};
        for (const auto& c : coordinates) {
            if (!c.checked || fits(c.value)) continue;
            CString text;
            text.Format("%s, point %lld: %s = %g is beyond the range a graph draws (%g at most in magnitude); "
                        "nothing was drawn.",
                        series.getName().GetString(), static_cast<long long>(i + 1), c.name, c.value,
                        kLargestGraphValue);
            return text;
        }
    }
    return CString();
}

CString seriesRangeError(const Wykres_ListaSerii& list, bool logarithmicX)
{
    for (int i = 0; i < list.count(); ++i) {
        CString error = seriesRangeError(list.at(i), logarithmicX);
        if (!error.IsEmpty()) return error;
    }
    return CString();
}

CString insertionRangeError(const UI_Point& at)
{
    if (fits(at.x) && fits(at.y) && fits(at.z)) return CString();
    CString text;
    text.Format("The point %g,%g,%g is beyond the range a graph is drawn at (%g at most in magnitude); nothing was "
                "drawn.",
                at.x, at.y, at.z, kLargestGraphValue);
    return text;
}
