/*
 * Draws one axis as a set of entities collected in one list. Line, name and ticks are first drawn
 * along the line through the origin, then moved together by offset, and last given their colour
 * and layer. drawAxisLine works out that offset, so it has to run before moveBy, and moveBy has to
 * wait for the ticks or they would stay behind at the origin.
 */
#include "Zc_Wykres_Os.h"

#include "UI_Arrow.h"
#include "Zc_Properties.h"
#include "Zc_Wykres_Grid.h"

#include "UIS_MText.h"
#include "UI_Box.h"
#include "UI_CommandLine.h"
#include "UI_Text.h"
#include "resource.h"

namespace {

// Multiplies coordinate by coordinate, so a unit direction projects a point onto its axis: (5, 7,
// 9) times (1, 0, 0) gives (5, 0, 0).
UI_Point times(const UI_Point& a, const Punkt& d) { return UI_Point(a.x * d.x, a.y * d.y, a.z * d.z); }

// The axis' place across itself in one coordinate: on the lower edge of
// the enlarged data when they lie wholly on one side of 0, else at 0.
double acrossPlace(double least, double greatest) { return least * greatest > 0 ? least : 0.0; }

} // namespace

Zc_Wykres_Os::Zc_Wykres_Os() = default;

Zc_Wykres_Os::Zc_Wykres_Os(int axisIndex) : Wykres_Os(axisIndex)
{
    plane = axisIndex == 2 ? UI_Point(1, 0, 1) : UI_Point(1, 1, 0);
}

Zc_Wykres_Os::Zc_Wykres_Os(const Wykres_Os& settings) : Wykres_Os(settings), plane(0, 0, 0) {}

void Zc_Wykres_Os::draw(const ZcDbExtents& box)
{
    if (!getDraw()) return;
    drawAxisLine(box);
    ZcDbExtents band = tickBand(box);
    Zc_Wykres_Grid ticks(plane, direction, unit, true, colour, layer, "Continuous", drawLabel, precision);
    drawTicks(ticks, band);
    moveBy(offset);
    applyProperties();
}

// The caller picks the grid, linear or decades; scale, hand-over of the entities and the message
// about ticks left out are the same for both.
void Zc_Wykres_Os::drawTicks(Zc_Wykres_Grid& ticks, const ZcDbExtents& band)
{
    ticks.setScale(0.3 * scale);
    ticks.draw(band);
    ticks.addEntitiesTo(entities);
    // The index is added to a string id, so it must be 0, 1 or 2 to name an axis.
    if (ticks.leftOut() && axisIndex >= 0 && axisIndex < 3)
        printLine(ticks.leftOutMessage(loadText(IDS_X_AXIS + axisIndex), loadText(IDS_UNIT), true));
}

void Zc_Wykres_Os::drawAxisLine(const ZcDbExtents& box)
{
    const double s = scale;
    ZcDbExtents wide = box;
    // The enlarged box serves twice: it makes the arrow overrun the data, and it decides below
    // where the axis stands.
    enlargeBox(wide, UI_Point(2 * s, 2 * s, 2 * s));
    UI_Point least(wide.minPoint());
    UI_Point greatest(wide.maxPoint());
    UI_Point a = times(least, direction);
    UI_Point b = times(greatest, direction);

    UI_Arrow arrow;
    arrow.setArrowSize(s);
    if (arrow.draw(a, b) == Zcad::eOk) entities.add(arrow.objectId());
    drawName(b);

    // Only the two coordinates across the axis are set. With s = 1, data from y = 3 to 8 become 1
    // to 10 and the X axis goes to y = 1; data from 1 to 8 become -1 to 10, which spans 0, so it
    // stays at y = 0.
    offset.set(0, 0, 0);
    if (direction.x > 0.1) {
        offset.y = acrossPlace(least.y, greatest.y);
        offset.z = acrossPlace(least.z, greatest.z);
    } else if (direction.y > 0.1) {
        offset.x = acrossPlace(least.x, greatest.x);
        offset.z = acrossPlace(least.z, greatest.z);
    } else if (direction.z > 0.1) {
        offset.x = acrossPlace(least.x, greatest.x);
        offset.y = acrossPlace(least.y, greatest.y);
    }
}

void Zc_Wykres_Os::drawName(const UI_Point& p)
{
    static const char* const kNames[] = {"X", "Y", "Z"};
    // An index outside 0 to 2 has no entry in kNames; such an axis is left without a name.
    if (axisIndex < 0 || axisIndex > 2) return;
    UIS_MText name;
    if (name.create(kNames[axisIndex], p.asHostPoint(), nullptr, scale) != Zcad::eOk) return;
    entities.add(name.objectId());
    // The Y name stands centred above the arrowhead. The code 21 of a
    // single-line text's "middle of the baseline" is no attachment of a
    // multi-line text: the host refuses it and the name would cover the
    // arrowhead from its top left corner.
    name.setAttachment(axisIndex == 1 ? ZcDbMText::kBottomCenter : ZcDbMText::kMiddleLeft);
}

// Starts from the data box itself, not the enlarged one, so the ticks end with the data while the
// arrow runs on. For an X axis over x = 0 to 10 with scale 2, the band is x = 0 to 10 and y = -2
// to 2, around the origin line until draw moves it.
ZcDbExtents Zc_Wykres_Os::tickBand(const ZcDbExtents& box) const
{
    UI_Point least = times(UI_Point(box.minPoint()), direction);
    UI_Point greatest = times(UI_Point(box.maxPoint()), direction);
    UI_Point across = direction.x > 0.1 ? UI_Point(0, scale, 0) : UI_Point(scale, 0, 0);
    least = least - across;
    greatest = greatest + across;
    ZcDbExtents band;
    band.addPoint(least.asHostPoint());
    band.addPoint(greatest.asHostPoint());
    return band;
}

void Zc_Wykres_Os::applyProperties() { applyEntityProperties(entities.idArray(), colour, layer); }

void Zc_Wykres_Os::moveBy(const UI_Point& vector)
{
    transformListed(entities, ZcGeMatrix3d::translation(vector.asHostVector()));
}

void Zc_Wykres_Os::transformBy(const ZcGeMatrix3d& matrix) { transformListed(entities, matrix); }
