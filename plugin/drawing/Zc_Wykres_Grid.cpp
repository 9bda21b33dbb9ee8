/*
 * Draws a grid as separate lines and optional labels over a box and lists them in entities, from
 * which colouring, moving and transforming later work. draw first counts the lines the unit asks
 * for. Too many set tooDense and roundUnit, which leftOutMessage turns into text; otherwise it
 * steps from the lower corner towards the upper one and sets the properties last, when the list is
 * complete.
 */
#include "Zc_Wykres_Grid.h"

#include "Zc_Properties.h"

#include "UIS_MText.h"
#include "UI_ModelSpace.h"

#include "dbline.h"

#include <algorithm>
#include <cmath>

namespace {

// The least of 1, 2 and 5 times a power of ten that is not below value.
double roundUp(double value)
{
    // value must be above 0 for the logarithm. For 3 the power is 1 and step 5 is the first to
    // fit; for 30 the power is 10 and the result 50; for 70 only step 10 fits, giving 100.
    double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value) return step * power;
    }
    return 10.0 * power;
}

} // namespace

Zc_Wykres_Grid::Zc_Wykres_Grid() = default;

Zc_Wykres_Grid::Zc_Wykres_Grid(const UI_Point& plane, const Punkt& direction, double unit, bool draw, int colour,
                               LPCTSTR layer, LPCTSTR /*linetype*/, bool drawLabel, int precision)
    : plane(plane)
{
    this->direction = direction;
    this->unit = unit;
    setDraw(draw);
    this->colour = colour;
    this->layer = layer;
    this->drawLabel = drawLabel;
    this->precision = precision;
}

// The copy has an entities list of its own, so moving it does not touch what other has drawn.
Zc_Wykres_Grid::Zc_Wykres_Grid(const Zc_Wykres_Grid& other) : Wykres_Grid(), plane(other.plane)
{
    colour = other.colour;
    layer = other.layer;
    linetype = other.linetype;
    setDraw(other.getDraw());
    precision = other.precision;
    unit = other.unit;
    scale = other.scale;
}

void Zc_Wykres_Grid::draw(const ZcDbExtents& box)
{
    // The negated comparison turns away a NaN unit as well as 0 and negative ones.
    if (!getDraw() || !(unit > 0.0)) return;
    const UI_Point d(direction.x, direction.y, direction.z);
    UI_Point a(box.minPoint());
    UI_Point b(box.maxPoint());
    a = a.snapTo(d * unit, false);
    tooDense = false;
    const double needed = linesNeeded(a, b);
    if (!(needed <= kMostGridLines)) {
        tooDense = true;
        // Unit 0.5 over a length of 30000 needs 60000 lines; 0.5 * 60000 / 10000 is 3, rounded up
        // to 5, at which 6000 lines are enough.
        roundUnit = roundUp(unit * needed / kMostGridLines);
        return;
    }
    UI_Point across(plane.x * d.complementMask().x, plane.y * d.complementMask().y, plane.z * d.complementMask().z);
    UI_Point span = b - a;
    // span keeps only the extent across the grid, so p + span lies at the same position along
    // direction as p.
    span.set(span.x * across.x, span.y * across.y, span.z * across.z);
    UI_Point along(d.x > 0 ? 1 : 0, d.y > 0 ? 1 : 0, d.z > 0 ? 1 : 0);

    UI_Point p = a;
    double k = 0.0;
    for (int lines = 0; p.anyBelow(b, along) && lines < kMostGridLines; ++lines) {
        addGridLine(p, p + span);
        labelLine(p);
        k += unit;
        UI_Point next = a + d * k;
        // A unit too small beside the position to move it would never
        // reach the end.
        if (!p.anyBelow(next, along)) break;
        p = next;
    }
    applyProperties();
}

double Zc_Wykres_Grid::linesNeeded(const UI_Point& a, const UI_Point& b) const
{
    double lines = 0.0;
    const double from[] = {a.x, a.y, a.z};
    const double to[] = {b.x, b.y, b.z};
    const double along[] = {direction.x, direction.y, direction.z};
    for (int c = 0; c < 3; ++c) {
        // An axis the grid is not stepped along is skipped, which also avoids a division by 0.
        // From 0 to 10 at unit 3 the result is 4, for lines at 0, 3, 6 and 9.
        if (along[c] > 0.0) lines = std::max(lines, std::ceil((to[c] - from[c]) / (along[c] * unit)));
    }
    return lines;
}

CString Zc_Wykres_Grid::leftOutMessage(LPCTSTR node, LPCTSTR setting, bool ticks) const
{
    CString text;
    text.Format("%s%s %s left out: at %s %g %s would need more than %d lines; set %s/%s to %g or more.",
                ticks ? "The ticks of " : "", node, ticks ? "are" : "is", setting, unit, ticks ? "they" : "it",
                kMostGridLines, node, setting, roundUnit);
    return text;
}

void Zc_Wykres_Grid::addGridLine(const UI_Point& p, const UI_Point& q)
{
    ZcDbLine* line = nullptr;
    addLine(p.asHostPoint(), q.asHostPoint(), line);
    // Only a line that reached the database has an id to list.
    if (line != nullptr && !line->objectId().isNull()) entities.add(line->objectId());
}

void Zc_Wykres_Grid::addLabel(LPCTSTR contents, const UI_Point& p, int attachment)
{
    UIS_MText text;
    if (text.create(contents, p.asHostPoint(), nullptr, scale) != Zcad::eOk) return;
    text.setAttachment(attachment);
    entities.add(text.objectId());
}

void Zc_Wykres_Grid::labelLine(const UI_Point& p)
{
    if (!drawLabel) return;
    CString format;
    // The number format is built first: precision 2 gives %.2f.
    format.Format("%%.%df", precision);
    CString text;
    if (direction.x > 0.5) {
        text.Format(format, p.x);
        addLabel(text, p, ZcDbMText::kTopCenter);
    } else if (direction.y > 0.5) {
        text.Format(format, p.y);
        addLabel(text, p, ZcDbMText::kMiddleRight);
    } else if (direction.z > 0.5) {
        text.Format(format, p.z);
        addLabel(text, p, ZcDbMText::kMiddleRight);
    }
}

void Zc_Wykres_Grid::applyProperties() { applyEntityProperties(entities.idArray(), colour, layer, linetype); }

void transformListed(const UI_Kolekcja& entities, const ZcGeMatrix3d& matrix)
{
    for (int i = 0; i < entities.count(); ++i) {
        ZcDbEntity* entity = nullptr;
        // Entities ahead of the one that fails are already transformed and stay so.
        if (zcdbOpenObject(entity, entities.idAt(i), ZcDb::kForWrite) != Zcad::eOk) return;
        entity->transformBy(matrix);
        entity->close();
    }
}

void Zc_Wykres_Grid::moveBy(const UI_Point& vector)
{
    transformListed(entities, ZcGeMatrix3d::translation(vector.asHostVector()));
}

void Zc_Wykres_Grid::transformBy(const ZcGeMatrix3d& matrix) { transformListed(entities, matrix); }
