#pragma once

#include "Wykres_Grid.h"

#include "UI_Kolekcja.h"
#include "UI_Point.h"

#include "dbextents.h"

// A grid drawing itself: a line at every unit along its direction,
// spanning the box of the data in the grid's plane, optionally labelled
// with its position.
class Zc_Wykres_Grid : public Wykres_Grid {
public:
    // The grid defaults; plane (1, 1, 1).
    Zc_Wykres_Grid();
    // The linetype is taken for the signature only: such a grid keeps the
    // default linetype "Continuous" (axis ticks are always drawn solid).
    Zc_Wykres_Grid(const UI_Point& plane, const Punkt& direction, double unit, bool draw, int colour, LPCTSTR layer,
                   LPCTSTR linetype, bool drawLabel, int precision);
    // Colour, layer, linetype, plane, draw, precision, unit and scale;
    // direction and labels keep their defaults.
    Zc_Wykres_Grid(const Zc_Wykres_Grid& other);
    Zc_Wykres_Grid& operator=(const Zc_Wykres_Grid&) = delete;
    ~Zc_Wykres_Grid() override = default;

    // The lines over box (data coordinates), then the properties. Nothing
    // when the grid is not drawn or its unit is not above 0.
    virtual void draw(const ZcDbExtents& box);
    // The position of the line through p along the grid's axis, below the
    // line for X, left of it for Y and Z; only when labels are on.
    virtual void labelLine(const UI_Point& p);

    void applyProperties();
    // Each entity opened for write in turn; the first that cannot be
    // opened ends the walk.
    void moveBy(const UI_Point& vector);
    void transformBy(const ZcGeMatrix3d& matrix);
    void addEntitiesTo(UI_Kolekcja& collection) const { collection.addCollection(entities); }

    // Whether the last draw left the grid out because its unit would have
    // needed more than kMostGridLines lines over the box; leastUnit() is
    // then the smallest round unit that needs no more.
    bool leftOut() const { return tooDense; }
    double leastUnit() const { return roundUnit; }
    // "Base grid X is left out: ...; set Base grid X/Density of lines to
    // 2e+15 or more.": what of the graph was left out and the setting of the
    // settings tree that mends it; with ticks "The ticks of X Axis are ...".
    CString leftOutMessage(LPCTSTR node, LPCTSTR setting, bool ticks = false) const;

    UI_Point getPlane() const { return plane; }
    void setPlane(const UI_Point& value) { plane = value; }

    // Every line and label drawn for the grid.
    UI_Kolekcja entities;

protected:
    // A line from p to q in model space, listed in entities.
    void addGridLine(const UI_Point& p, const UI_Point& q);
    // A text of height scale at p with the attachment, listed in entities.
    void addLabel(LPCTSTR contents, const UI_Point& p, int attachment);

    // Lines at the grid's unit from a to b, along its direction (the most
    // of its coordinates when it has several).
    double linesNeeded(const UI_Point& a, const UI_Point& b) const;

    UI_Point plane{1, 1, 1};
    bool tooDense = false;
    double roundUnit = 0.0;
};

// The lines a grid (or the ticks of an axis) may have. Far more than a
// drafter can read: a grid whose unit would need more is left out, rather
// than fill the drawing with lines nobody sees.
inline constexpr int kMostGridLines = 10000;

// Transforms each entity of the collection, opened for write in turn; the
// first that cannot be opened ends the walk.
void transformListed(const UI_Kolekcja& entities, const ZcGeMatrix3d& matrix);
