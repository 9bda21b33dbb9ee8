#include "UI_Layer.h"

#include "dbmain.h"

UI_Layer::UI_Layer(LPCTSTR layerName) : name(layerName)
{
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    ZcDbLayerTable* table = nullptr;
    if (db == nullptr || db->getLayerTable(table, ZcDb::kForRead) != Zcad::eOk) return;
    ZcDbLayerTableRecord* layer = nullptr;
    Zcad::ErrorStatus es = table->getAt(name, layer, ZcDb::kForRead);
    table->close();
    if (es != Zcad::eOk) return;
    record = layer;
    record->close();
}

bool UI_Layer::isUsable() const
{
    if (record == nullptr) return false;
    // The record was closed after the look-up; its state is read from a
    // fresh open, since the user may have frozen the layer since.
    ZcDbLayerTableRecord* layer = nullptr;
    if (zcdbOpenObject(layer, record->objectId(), ZcDb::kForRead) != Zcad::eOk) return false;
    bool usable = !layer->isFrozen() && !layer->isOff();
    layer->close();
    return usable;
}
