/*
 * Works on a series' drawn entities through their ids alone, holding a reference to the series,
 * which must outlive this object. Moving is a translation passed to transformBy, which takes the
 * line and labels first and the legend after them.
 */
#include "Zc_Wykres_SeriaEntities.h"

#include "Zc_Ids.h"
#include "Zc_Wykres_Tag.h"

#include "UI_Kolekcja.h"

#include "dbentity.h"

namespace {

// Stops at the first id that cannot be opened; the entities before it stay transformed, and the
// false result also keeps transformBy from touching the legend.
bool transformAll(const Wykres_IdArray& ids, const ZcGeMatrix3d& matrix)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, idFromOld(ids[i]), ZcDb::kForWrite) != Zcad::eOk) return false;
        entity->transformBy(matrix);
        entity->close();
    }
    return true;
}

} // namespace

void Zc_Wykres_SeriaEntities::moveBy(const UI_Point& vector)
{
    transformBy(ZcGeMatrix3d::translation(vector.asHostVector()));
}

void Zc_Wykres_SeriaEntities::transformBy(const ZcGeMatrix3d& matrix)
{
    if (transformAll(series.entityIds, matrix)) transformAll(series.legendIds, matrix);
}

void Zc_Wykres_SeriaEntities::collectLegend(UI_Kolekcja& collection) const
{
    for (INT_PTR i = 0; i < series.legendIds.GetSize(); ++i) collection.add(idFromOld(series.legendIds[i]));
}

void Zc_Wykres_SeriaEntities::tagEntities(const UI_Point& origin)
{
    // The free function needs its :: below, since the member of the same name hides it.
    UI_Kolekcja entities(idArrayOf(series.entityIds));
    ::tagEntities(entities, origin);
}

void Zc_Wykres_SeriaEntities::appendEntityIds(ZcDbObjectIdArray& ids) const { appendIds(series.entityIds, ids); }

void Zc_Wykres_SeriaEntities::appendLegendIds(ZcDbObjectIdArray& ids) const { appendIds(series.legendIds, ids); }
