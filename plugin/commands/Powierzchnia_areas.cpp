// Hatching, measuring and labelling the closed outlines of the area command.
#include "Powierzchnia_calc.h"

#include "UIS_MText.h"
#include "UI_Box.h"
#include "UI_CommandLine.h"
#include "UI_Text.h"
#include "resource.h"

#include "dbents.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTopCentre = 2; // ZcDbMText::kTopCenter

// A label hung from its top centre at location; its id, or the error.
int addLabel(const CString& contents, const UI_Point& location, double height, ZcDbObjectId& id)
{
    UIS_MText text;
    if (int es = text.create(contents, location.asHostPoint(), nullptr, height); es != Zcad::eOk) return es;
    id = text.objectId();
    return text.setAttachment(kTopCentre);
}

// Rounding errors of a box's coordinates: a few units in the ninth digit of
// its size and place.
double belowAxisTolerance(const UI_Point& least, const UI_Point& greatest)
{
    return 1e-9 * std::max({1.0, std::fabs(least.x), std::fabs(least.y), std::fabs(greatest.x), std::fabs(greatest.y)});
}

} // namespace

void Powierzchnia_calc::hatchOutlines(LPCTSTR pattern) { outlines.hatchAll(pattern, hatches); }

void Powierzchnia_calc::eraseMade()
{
    // The hatches first: they are associated with their outlines.
    for (const UI_Kolekcja* made : {&labels, &hatches, &outlines, &copies}) {
        for (int i = 0; i < made->count(); ++i) {
            ZcDbEntity* entity = nullptr;
            if (zcdbOpenObject(entity, made->idAt(i), ZcDb::kForWrite) != Zcad::eOk) continue;
            entity->erase(true);
            entity->close();
        }
    }
}

int Powierzchnia_calc::writeAreas()
{
    const double h = UIS_MText::defaultTextHeight();
    CStringArray partTexts;
    for (int i = 0; i < outlines.count(); ++i) {
        ZcDbCurve* outline = nullptr;
        if (Zcad::ErrorStatus es = zcdbOpenObject(outline, outlines.idAt(i), ZcDb::kForWrite); es != Zcad::eOk) {
            return es;
        }
        ZcDbExtents box;
        double area = 0.0;
        bool measured = outline->getGeomExtents(box) == Zcad::eOk && outline->getArea(area) == Zcad::eOk;
        outline->close();
        if (measured && !std::isfinite(area)) {
            // Not a measurement: a label "inf" would be no more true than
            // the remark that there is no area.
            remarks.Add(_T("The area between the line and the X axis is beyond the range of numbers: nothing was "
                           "measured."));
            eraseMade();
            return Zcad::eOk;
        }
        if (!measured || !(area > 0.0)) continue;

        totalExtents.addExt(box);
        UI_Point least = leastCorner(box);
        UI_Point greatest = greatestCorner(box);
        // Parts below the world X axis count as negative, even when the axis
        // of the user coordinate system is another. A part above the axis
        // whose box reaches a rounding error below it (an arc ending on the
        // axis at its lowest point) still counts as positive.
        double sign = least.y < -belowAxisTolerance(least, greatest) ? -1.0 : 1.0;
        totalArea += area * sign;

        CString contents;
        contents.Format(_T("%s = %.3f"), static_cast<LPCTSTR>(loadText(IDS_PART_AREA)), area);
        partTexts.Add(contents);
        ZcDbObjectId label;
        int es = addLabel(contents, UI_Point((least.x + greatest.x) / 2.0, least.y, least.z), h, label);
        if (!label.isNull()) labels.add(label);
        if (es != Zcad::eOk) return es;
    }

    if (totalExtents.isEmpty()) {
        // No part encloses an area (the line runs along the axis): there is
        // no row of labels to write a total under.
        remarks.Add(_T("The line encloses no area with the X axis between the two points."));
        eraseMade();
        return Zcad::eOk;
    }
    // All part labels in one row at the bottom of the lowest part.
    UI_Point least = leastCorner(totalExtents);
    labels.moveLabelsOntoLine(least, least.plus(10.0, 0.0, 0.0));

    UI_Point greatest = greatestCorner(totalExtents);
    // Parts that cancel out leave a rounding error of either sign; a total
    // that shows as zero is written without one.
    double shown = std::fabs(totalArea) < 0.0005 ? 0.0 : totalArea;
    CString contents;
    contents.Format(_T("%s = %.3f"), static_cast<LPCTSTR>(loadText(IDS_SUM_OF_AREA)), shown);
    ZcDbObjectId total;
    const int es = addLabel(contents, UI_Point((least.x + greatest.x) / 2.0, least.y - 2.0 * h, least.z), h, total);
    // The measurement on the command line too, once it stands in the
    // drawing whole.
    if (es == Zcad::eOk) {
        for (INT_PTR i = 0; i < partTexts.GetSize(); ++i) printLine(partTexts[i]);
        printLine(contents);
    }
    return es;
}
