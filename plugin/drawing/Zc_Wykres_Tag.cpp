#include "Zc_Wykres_Tag.h"

#include "UI_Kolekcja.h"
#include "UI_XData.h"

#include "dbobject.h"

namespace {

// The real at position n of the list (the application name is item 0); 0
// for an item that is missing or holds no real, so that a cut-short tag
// never gives one coordinate the value of another.
double realItem(const resbuf* head, int n)
{
    const resbuf* item = head;
    for (int i = 0; i < n && item != nullptr; ++i) item = item->rbnext;
    if (item == nullptr || item->restype != XDATA_REAL) return 0.0;
    return item->resval.rreal;
}

} // namespace

int tagEntities(UI_Kolekcja& entities, const UI_Point& origin)
{
    UI_XData tag(kGraphApplication);
    tag.appendReal(origin.x);
    tag.appendReal(origin.y);
    tag.appendReal(origin.z);
    return entities.setXDataAll(tag.head());
}

UI_Point readOrigin(ZcDbObjectId id)
{
    ZcDbObject* object = nullptr;
    if (zcdbOpenObject(object, id, ZcDb::kForRead) != Zcad::eOk) return UI_Point(0, 0, 0);
    UI_XData tag;
    UI_Point origin;
    if (tag.readFrom(object, kGraphApplication) == Zcad::eOk) {
        origin.set(realItem(tag.headItem, 1), realItem(tag.headItem, 2), realItem(tag.headItem, 3));
    } else {
        origin = UI_Point(0, 0, 0).toWorld();
    }
    object->close();
    return origin;
}
