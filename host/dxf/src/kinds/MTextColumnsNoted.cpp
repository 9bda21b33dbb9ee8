// The columns its file noted, set on every MTEXT once the file is read.
#include "dxf/TextColumns.h"

#include "../BlockIds.h"

#include "dbmtext.h"

#include <algorithm>
#include <vector>

namespace dxf {

void noteTextColumns(ZcDbDatabase& db, const KeptParts* kept)
{
    for (ZcDbObjectId blockId : blockRecordIds(db)) {
        ZcDbBlockTableRecord* block = nullptr;
        if (zcdbOpenObject(block, blockId, ZcDb::kForRead) != Zcad::eOk) continue;
        // The block stays open for its list of entities (no copy of it:
        // a drawing may hold millions); the texts change, the list does not.
        for (ZcDbObjectId id : block->entityIds()) {
            ZcDbEntity* entity = nullptr;
            if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
            auto* text = ZcDbMText::cast(entity);
            const TextColumns found = text != nullptr ? textColumns(*text, kept) : TextColumns();
            if (found.any() && text->upgradeOpen() == Zcad::eOk) {
                ZcDbMText::Columns columns;
                columns.type = static_cast<ZcDbMText::ColumnType>(found.type);
                columns.count = found.type == 1 ? std::max(found.count, 1) : found.count;
                columns.width = found.width;
                columns.gutter = found.gutter;
                columns.height = found.height;
                columns.heights = found.heights;
                text->setColumns(columns);
            }
            entity->close();
        }
        block->close();
    }
}

} // namespace dxf
