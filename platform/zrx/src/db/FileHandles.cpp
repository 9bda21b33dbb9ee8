/*
 * Gives the objects of a drawing the handles stated for them from outside, in three calls made in
 * order. beginFileHandles strips the handles the objects hold and lists their slots in
 * provisional; takeFileHandle then assigns one stated handle at a time and strikes that slot off
 * the list; endFileHandles gives new handles to the slots still listed. The byHandle index is
 * changed together with each object's own handle throughout.
 */
#include "zrx/FileHandles.h"
#include "ZcDbInternals.h"

#include <algorithm>

namespace zrx {

void beginFileHandles(ZcDbDatabase* db)
{
    auto& d = ZcDbInternals::impl(db);
    d.reading = true;
    d.fileNext = false;
    for (std::uint32_t slot = 0; slot < d.objects.size(); ++slot) {
        ZcDbObject* object = d.objects.get(slot);
        if (object == nullptr || ZcDbInternals::handleOf(object->objectId()) == 0) continue;
        d.byHandle.erase(ZcDbInternals::handleOf(object->objectId()));
        ZcDbInternals::setHandle(object, 0);
        d.provisional.push_back(slot);
    }
}

bool takeFileHandle(ZcDbDatabase* db, ZcDbObjectId id, std::uint64_t handle)
{
    auto& d = ZcDbInternals::impl(db);
    d.fileNext = false;
    ZcDbObject* object = ZcDbInternals::objectOf(id);
    if (object == nullptr || object->database() != db || handle == 0 || handle >= ZcDbDatabase::kHandleLimit) return false;
    const std::uint64_t had = object->handle().value();
    // Tested before the lookup below, which would find this very object and refuse it the handle
    // it already has.
    if (had == handle) return true;
    ZcDbObjectId other;
    if (db->getZcDbObjectId(other, false, ZcDbHandle(handle)) == Zcad::eOk) return false;
    if (had != 0) d.byHandle.erase(had);
    else d.provisional.erase(std::remove(d.provisional.begin(), d.provisional.end(), id.isNull() ? 0 : ZcDbInternals::position(id)),
                             d.provisional.end());
    ZcDbInternals::setHandle(object, handle);
    d.byHandle.emplace(handle, ZcDbInternals::position(id));
    return true;
}

void endFileHandles(ZcDbDatabase* db, std::uint64_t seed)
{
    auto& d = ZcDbInternals::impl(db);
    d.reading = false;
    d.fileNext = false;
    // The seed only goes up, and before the loop draws on it: with handseed 40, a seed of 100
    // makes it 100, while 30 leaves it at 40.
    if (seed > 0 && seed < ZcDbDatabase::kHandleLimit) d.handseed = std::max(d.handseed, seed);
    for (std::uint32_t slot : d.provisional) {
        ZcDbObject* object = d.objects.get(slot);
        std::uint64_t handle = ZcDbInternals::freeHandles(d, 1);
        d.handseed = handle + 1;
        ZcDbInternals::setHandle(object, handle);
        d.byHandle.emplace(handle, slot);
    }
    d.provisional.clear();
}

} // namespace zrx
