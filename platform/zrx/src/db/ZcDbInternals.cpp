/*
 * Ties ids to drawings and objects and keeps the rules for opening them. An id pairs a drawing's
 * serial with a slot, which databaseOf and objectOf resolve through a process-wide registry.
 * Objects enter a drawing through add, which leaves them open for write; later access goes through
 * open. Both report to noteOpened, so that openObjects can tell what was left open without
 * searching the whole drawing.
 */
#include "ZcDbInternals.h"
#include "ui/CaselessText.h"
#include "ui/Progress.h"
#include "zrx/Drawings.h"

#include "dbapserv.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Never destroyed: drawings owned by other statics (the services' own
// drawing) unregister themselves at exit, possibly after this function's
// statics would have been destroyed.
std::vector<ZcDbDatabase*>& registry()
{
    static auto* databases = new std::vector<ZcDbDatabase*>;
    return *databases;
}

} // namespace

std::uint64_t ZcDbInternals::changes = 0;

std::uint64_t zrx::drawingChanges() { return ZcDbInternals::changes; }

// The serial is the place in the registry plus one, so the first drawing gets 1 and 0 can stand
// for no drawing.
std::uint32_t ZcDbInternals::registerDatabase(ZcDbDatabase* db)
{
    registry().push_back(db);
    return static_cast<std::uint32_t>(registry().size());
}

void ZcDbInternals::unregisterDatabase(std::uint32_t serial)
{
    // The entry is emptied, not removed. Otherwise later drawings would move to other serials and
    // their ids would point into the wrong drawing; ids of the gone drawing now resolve to none.
    if (serial >= 1 && serial <= registry().size()) registry()[serial - 1] = nullptr;
}

ZcDbDatabase* ZcDbInternals::databaseOf(ZcDbObjectId id)
{
    if (id.db_ == 0 || id.db_ > registry().size()) return nullptr;
    return registry()[id.db_ - 1];
}

// Doesn't look at whether the object is erased or open; callers that care test it themselves, as
// ZcDbHatch::outlineOf does.
ZcDbObject* ZcDbInternals::objectOf(ZcDbObjectId id)
{
    ZcDbDatabase* db = databaseOf(id);
    if (db == nullptr) return nullptr;
    auto& objects = db->impl_->objects;
    if (id.index_ >= objects.size()) return nullptr;
    if (ZcDbObject* object = objects.get(id.index_)) return object;
    // An empty slot is a vertex not opened yet.
    return vertexInSlot(db, id.index_);
}

ZcDbObjectId ZcDbInternals::add(ZcDbDatabase* db, ZcDbObject* object, ZcDbObjectId owner)
{
    ui::countProgress("Drawing", "objects");
    noteAppend(db);
    auto& d = *db->impl_;
    // An object the reader of a file makes of its own accord waits for a
    // handle above all of the file's (zrx/FileHandles.h).
    const bool provisional = d.reading && !d.fileNext;
    // The search starts at the drawing's seed: if the seed is 41 and 41 is free, the object gets
    // 41 and the seed becomes 42. A provisional object leaves the seed alone.
    std::uint64_t handle = provisional ? 0 : ZcDbInternals::freeHandles(d, 1);
    if (!provisional) d.handseed = handle + 1;
    // The mark covers a single object, so the reader has to set it again for the next.
    d.fileNext = false;
    const std::uint32_t index = d.objects.append(object);
    ZcDbObjectId id(d.serial, index);
    // Provisional objects all carry handle 0, so they can't be entered in the handle index yet.
    if (provisional) d.provisional.push_back(index);
    else d.byHandle.emplace(handle, index);
    object->database_ = db;
    object->id_ = id;
    object->ownerId_ = owner;
    object->handle_ = handle;
    object->writer_ = true;
    object->readers_ = 0;
    ++object->writes_;
    ++changes;
    // Needs database_ and id_ already set, since it finds the drawing through one and lists the
    // slot from the other.
    noteOpened(object);
    return id;
}

void ZcDbInternals::noteOpened(ZcDbObject* object)
{
    if (object->database_ == nullptr) return;
    auto& d = *object->database_->impl_;
    // An equal number means the slot is already on the list for this check.
    if (object->openCheck_ == d.openCheck) return;
    object->openCheck_ = d.openCheck;
    d.opened.push_back(object->id_.index_);
}

void ZcDbInternals::applyEntityDefaults(ZcDbEntity* e, ZcDbDatabase* db)
{
    auto& d = *db->impl_;
    if ((e->propertiesSet_ & ZcDbEntity::kLayerSet) == 0) e->layerId_ = d.clayer;
    if ((e->propertiesSet_ & ZcDbEntity::kColorSet) == 0) e->color_ = d.cecolor;
    if ((e->propertiesSet_ & ZcDbEntity::kLinetypeSet) == 0) e->linetypeId_ = d.celtype;
    if ((e->propertiesSet_ & ZcDbEntity::kScaleSet) == 0) e->linetypeScale_ = d.celtscale;
    // Marking everything as set makes the values stick: a second call, after the drawing's current
    // layer or color has changed, alters nothing.
    e->propertiesSet_ = ZcDbEntity::kLayerSet | ZcDbEntity::kColorSet | ZcDbEntity::kLinetypeSet | ZcDbEntity::kScaleSet;
}

std::vector<ZcDbObject*> ZcDbInternals::openObjects(ZcDbDatabase* db)
{
    auto& d = *db->impl_;
    std::vector<ZcDbObject*> open;
    for (std::uint32_t slot : d.opened) {
        ZcDbObject* object = d.objects.get(slot);
        // The list records openings, so objects closed since then are left out here.
        if (object && (object->writer_ || object->readers_ > 0)) open.push_back(object);
    }
    // An object still open is dropped from the list too and shows up in a later call only if it is
    // opened again.
    d.opened.clear();
    // Zero is the mark of an object never listed.
    if (++d.openCheck == 0) d.openCheck = 1;
    std::sort(open.begin(), open.end(), [](ZcDbObject* a, ZcDbObject* b) { return a->handle_ < b->handle_; });
    return open;
}

Zcad::ErrorStatus ZcDbInternals::open(ZcDbObject* object, ZcDb::OpenMode mode)
{
    if (object->writer_) return Zcad::eWasOpenForWrite;
    if (mode == ZcDb::kForWrite) {
        if (object->readers_ > 0) return Zcad::eWasOpenForRead;
        // The undo step must keep the state before the caller gets the chance to change it.
        noteWrite(object);
        object->writer_ = true;
        ++changes;
        noteOpened(object);
        return Zcad::eOk;
    }
    // Any mode other than kForWrite counts as a reader; with 256 already in, the next is refused.
    if (object->readers_ >= kMaxReaders) return Zcad::eAtMaxReaders;
    ++object->readers_;
    noteOpened(object);
    return Zcad::eOk;
}

void ZcDbInternals::renameRecord(ZcDbSymbolTable* table, const std::string& oldName, const char* newName, ZcDbObjectId id)
{
    auto found = table->byName_.find(ui::upperCase(oldName));
    // The old name may meanwhile belong to another record, whose entry must stay.
    if (found != table->byName_.end() && found->second == id) table->byName_.erase(found);
    table->byName_[ui::upperCase(newName)] = id;
}

// Ends the writer or all readers at once, whoever holds them.
void ZcDbInternals::forceClose(ZcDbObject* object)
{
    object->writer_ = false;
    object->readers_ = 0;
}

namespace zrxdb {

bool isValidSymbolName(const char* name)
{
    if (name == nullptr || *name == '\0' || std::strlen(name) > 255) return false;
    // A leading '*' marks the drawing's own records ("*Model_Space").
    if (*name == '*') ++name;
    // A lone "*" fails because nothing follows it, and "**A" fails because only the first star is
    // skipped.
    return *name != '\0' && std::strpbrk(name, "<>/\\\":;?*|,=`") == nullptr;
}

} // namespace zrxdb
