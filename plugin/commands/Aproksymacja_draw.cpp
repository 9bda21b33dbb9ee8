// Drawing the fitted line and its two texts.
#include "Aproksymacja.h"

#include "UIS_MText.h"
#include "UI_Box.h"
#include "UI_CommandLine.h"
#include "UI_ModelSpace.h"
#include "UI_Point.h"

#include "dbents.h"

#include <cmath>

namespace {

constexpr int kTopCentre = 2;    // ZcDbMText::kTopCenter
constexpr int kBottomCentre = 8; // ZcDbMText::kBottomCenter

bool isFinite(const UI_Point& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A text at location, turned by angle and hung from its attachment point.
void addText(const CString& contents, const UI_Point& location, double height, double angle, int attachment)
{
    UIS_MText text;
    if (text.create(contents, location.asHostPoint(), nullptr, height) != Zcad::eOk) return;
    // setRotation leaves the text open for write and setAttachment closes
    // it; a text that cannot be opened again keeps its first placement.
    text.setRotation(angle);
    text.setAttachment(attachment);
}

} // namespace

bool Aproksymacja::draw(ZcDbExtents box)
{
    UI_Point least = leastCorner(box);
    UI_Point greatest = greatestCorner(box);
    UI_Point p1(least.x, slope * least.x + intercept, 0.0);
    UI_Point p2(greatest.x, slope * greatest.x + intercept, 0.0);

    // The line runs between the feet of the box's corners on the fitted
    // line: along the box's diagonal for a rising line, shorter for a
    // falling one. A falling line square to the diagonal would shrink to a
    // point; it then runs from the least to the greatest x instead.
    UI_Point q1 = least.perpendicularFoot(p1, p2);
    UI_Point q2 = greatest.perpendicularFoot(p1, p2);
    q1.z = 0.0;
    q2.z = 0.0;
    if (q1.distanceTo(q2) <= 1e-9 * std::fmax(1.0, p1.distanceTo(p2))) {
        q1 = p1;
        q2 = p2;
    }
    if (!isFinite(q1) || !isFinite(q2)) {
        remarks.Add(_T("The fitted line runs too steeply to be drawn."));
        return false;
    }

    ZcDbLine* line = nullptr;
    addLine(q1.asHostPoint(), q2.asHostPoint(), line);

    double angle = q1.directionAngle(q2);
    double h = UIS_MText::defaultTextHeight();
    UI_Point middle = pointToward(q1, q2, q1.distanceTo(q2) / 2.0);
    // The texts stand half a text height below and above the middle of the
    // line, along world Y whatever the line's angle.
    UI_Point offset(0.0, h / 2.0, 0.0);
    addText(equationText(), middle - offset, h, angle, kTopCentre);
    addText(statisticsText(), middle + offset, h, angle, kBottomCentre);
    // The results on the command line too, where they can be read and
    // copied without zooming to the texts.
    printLine(equationText());
    printLine(statisticsText());
    return true;
}
