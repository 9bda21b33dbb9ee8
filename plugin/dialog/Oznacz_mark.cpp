// The marking run of the point marking dialog: the pick loop and the label.
#include "Oznacz_dlg.h"

#include "UIS_MText.h"
#include "UI_CommandLine.h"
#include "UI_Point.h"
#include "UI_Text.h"
#include "resource.h"

#include "zadscodes.h"

#include <algorithm>
#include <climits>

namespace {

// The coordinate with the given decimals; a value that rounds to zero is
// written without a minus sign (a point on an axis of a turned coordinate
// system comes out as -0.0000000001, which is no reason to read "-0.0").
CString coordinateText(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, value);
    if (text.GetLength() > 1 && text[0] == '-' && text.SpanIncluding("-0.").GetLength() == text.GetLength())
        text = text.Mid(1);
    return text;
}

} // namespace

CString Oznacz_dlg::labelText(double x, double y, double z) const
{
    // The list holds six patterns, 0 to 5 decimals; no selection reads as
    // none.
    const int decimals = std::clamp(precisionIndex, 0, 5);
    CString text;
    if (autoNumber != 0) text.Format("%s%d%s \n", prefix.GetString(), startNumber, suffix.GetString());
    else text.Format("%s%s \n", prefix.GetString(), suffix.GetString());
    text += "x = " + coordinateText(x, decimals);
    text += "\ny = " + coordinateText(y, decimals);
    text += "\nz = " + coordinateText(z, decimals);
    return text;
}

void Oznacz_dlg::markPoints()
{
    const CString prompt = loadText(IDS_PICK_POINT);
    for (;;) {
        UI_Point picked;
        if (picked.pickPoint(prompt) != RTNORM) break;
        const UI_Point user = picked.toUcs();
        UIS_MText label;
        if (label.create(labelText(user.x, user.y, user.z), picked.asHostPoint()) == 0)
            label.setAttachment(ZcDbMText::kTopLeft);
        picked.addPointEntity();
        // Two points never share a number: the largest integer is the last
        // one given, and the run ends there rather than ask for a point it
        // cannot number.
        if (autoNumber != 0 && startNumber == INT_MAX) {
            CString last;
            last.Format("Point %d is the last number a point can have: the marking stops. Set a smaller start number "
                        "to mark more points.",
                        INT_MAX);
            printLine(last);
            numbersUsedUp = true;
            break;
        }
        // The number advances with every pick, numbered or not; unnumbered
        // points stop it at the largest integer rather than overflow.
        if (startNumber < INT_MAX) ++startNumber;
    }
}
