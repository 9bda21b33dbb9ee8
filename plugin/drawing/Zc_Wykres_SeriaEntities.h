#pragma once

#include "Wykres_Seria.h"
#include "UI_Point.h"

#include "dbidar.h"
#include "gemat3d.h"

class UI_Kolekcja;

// The entities drawn for a series, reached through the ids the series
// keeps: entityIds (the line and the point labels), then legendIds.
class Zc_Wykres_SeriaEntities {
public:
    explicit Zc_Wykres_SeriaEntities(Wykres_Seria& series) : series(series) {}

    // Each entity is opened for write in turn; the first that cannot be
    // opened ends the operation.
    void moveBy(const UI_Point& vector);
    void transformBy(const ZcGeMatrix3d& matrix);
    void collectLegend(UI_Kolekcja& collection) const;
    // The graph tag for origin on the line and the point labels (not on the
    // legend).
    void tagEntities(const UI_Point& origin);
    void appendEntityIds(ZcDbObjectIdArray& ids) const;
    void appendLegendIds(ZcDbObjectIdArray& ids) const;

private:
    Wykres_Seria& series;
};
