/*
 * Resolves the layer and linetype names to ids once, then writes them to the entities in a single
 * walk, where a null id leaves that property as it is.
 */
#include "Zc_Properties.h"

#include "UI_Layer.h"
#include "UI_Linetype.h"

#include "dbentity.h"

void applyEntityProperties(const ZcDbObjectIdArray& ids, int colour, LPCTSTR layer, LPCTSTR linetype)
{
    UI_Layer target(layer != nullptr ? layer : "");
    ZcDbObjectId layerId = target.isUsable() ? target.record->objectId() : ZcDbObjectId::kNull;
    ZcDbObjectId linetypeId;
    if (linetype != nullptr) {
        UI_Linetype type;
        type.load(linetype, kLinetypeFile);
        if (type.isAvailable()) linetypeId = type.record->objectId();
    }
    for (int i = 0; i < ids.length(); ++i) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, ids[i], ZcDb::kForWrite) != Zcad::eOk) return;
        // Index 256, the highest accepted, is the host's ByLayer colour; 0 or less changes
        // nothing.
        if (colour > 0 && colour <= 256) entity->setColorIndex(static_cast<std::uint16_t>(colour));
        if (!layerId.isNull()) entity->setLayer(layerId, true, false);
        if (!linetypeId.isNull()) entity->setLinetype(linetypeId);
        entity->close();
    }
}
