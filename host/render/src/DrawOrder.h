#pragma once

#include "dbid.h"

#include <vector>

class ZcDbDatabase;

namespace render {

// The model-space entities, lowest first (the sort-ents table's order
// when the drawing has one).
std::vector<ZcDbObjectId> drawOrder(ZcDbDatabase& db);

} // namespace render
