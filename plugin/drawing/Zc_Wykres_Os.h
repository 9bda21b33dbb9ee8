#pragma once

#include "Wykres_Os.h"

#include "UI_Kolekcja.h"
#include "UI_Point.h"

#include "dbextents.h"

class Zc_Wykres_Grid;

// An axis drawing itself: an arrow line 2·s beyond the data on both ends
// (s the size unit), its name at the arrowhead's end, and a tick with its
// value at every unit. The axis runs through the data origin when the data
// reach over 0 across it, and along the lower edge of the data otherwise.
class Zc_Wykres_Os : public Wykres_Os {
public:
    // Plane (1, 1, 1).
    Zc_Wykres_Os();
    // The axis defaults and direction of the index; plane (1, 1, 0) for X
    // and Y, (1, 0, 1) for Z.
    explicit Zc_Wykres_Os(int axisIndex);
    // Every setting of the axis; plane (0, 0, 0).
    explicit Zc_Wykres_Os(const Wykres_Os& settings);
    Zc_Wykres_Os(const Zc_Wykres_Os&) = delete;
    Zc_Wykres_Os& operator=(const Zc_Wykres_Os&) = delete;
    ~Zc_Wykres_Os() override = default;

    // Nothing when the axis is not drawn. The axis' "draw label" setting
    // decides whether the ticks carry their values; the name is drawn
    // either way.
    virtual void draw(const ZcDbExtents& box);

    void drawAxisLine(const ZcDbExtents& box);
    void drawName(const UI_Point& p);
    // The data box squeezed onto the axis and widened by s across it (in y
    // for the X axis, in x for the others): where the ticks go.
    ZcDbExtents tickBand(const ZcDbExtents& box) const;

    void applyProperties();
    void moveBy(const UI_Point& vector);
    void transformBy(const ZcGeMatrix3d& matrix);
    void addEntitiesTo(UI_Kolekcja& collection) const { collection.addCollection(entities); }

    UI_Point getPlane() const { return plane; }
    void setPlane(const UI_Point& value) { plane = value; }
    UI_Point getOffset() const { return offset; }

    // Arrow line, name, ticks and their values.
    UI_Kolekcja entities;

protected:
    // The ticks: a grid of the axis' settings with texts 0.3·s high,
    // drawn over the tick band; its entities join the axis'.
    void drawTicks(Zc_Wykres_Grid& ticks, const ZcDbExtents& band);

    UI_Point plane{1, 1, 1};
    UI_Point offset;
};
