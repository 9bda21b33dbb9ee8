/*
 * Walks a list of object ids in either direction and can pass over erased ones. The list is held
 * by pointer, so it must outlive the cursor. The position is signed so that it can rest at -1 or
 * at the list's size, both of which count as done.
 */
#include "zrx/IdCursor.h"

namespace zrx {

IdCursor::IdCursor(const std::vector<ZcDbObjectId>& ids, bool atBeginning, bool skipErased) : ids_(&ids)
{
    start(atBeginning, skipErased);
}

void IdCursor::start(bool atBeginning, bool skipErased)
{
    // For an empty list a start at the end gives 0 - 1 = -1, which is already done.
    position_ = atBeginning ? 0 : static_cast<long>(ids_->size()) - 1;
    if (skipErased) skipErasedIds(atBeginning);
}

bool IdCursor::done() const
{
    return position_ < 0 || position_ >= static_cast<long>(ids_->size());
}

void IdCursor::step(bool forward, bool skipErased)
{
    // Past either end a step no longer moves; only start brings the cursor back.
    if (done()) return;
    position_ += forward ? 1 : -1;
    if (skipErased) skipErasedIds(forward);
}

void IdCursor::skipErasedIds(bool forward)
{
    while (!done() && (*ids_)[static_cast<std::size_t>(position_)].isErased()) position_ += forward ? 1 : -1;
}

Zcad::ErrorStatus IdCursor::getId(ZcDbObjectId& id) const
{
    if (done()) return Zcad::eInvalidIndex;
    id = (*ids_)[static_cast<std::size_t>(position_)];
    return Zcad::eOk;
}

} // namespace zrx
