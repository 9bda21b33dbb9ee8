#pragma once

// Kinds the drawing keeps as the groups of their records, written back as
// they came, but drawn (and measured) from those groups: `E` is the kept
// entity's class of the kind, made from the record's type and groups.

#include "KeptEntity.h"
#include "KindIo.h"

#include <string>

namespace dxf {

// The groups of a kept entity as they came.
void writeKeptGroups(const KeptEntity& kept, KindWriting& w);

template <class E>
class KeptDrawnKind : public KindOf<E> {
public:
    std::string typeName(const ZcDbEntity& entity) const override { return KeptEntity::cast(&entity)->type(); }
    ZcDbEntity* read(KindReading& r) const override
    {
        std::string type(r.record.type);
        return new E(type, r.reader.keptGroups(type, r.record));
    }
    // The extended data is among its groups.
    void writeTail(const ZcDbEntity&, KindWriting&) const override {}

protected:
    void writeAs(const E& kept, KindWriting& w) const override { writeKeptGroups(kept, w); }
};

} // namespace dxf
