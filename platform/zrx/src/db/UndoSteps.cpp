// Undoing and redoing one step of a drawing: the states of the objects it
// changed swapped with the kept ones, the objects it appended taken out of
// the drawing and put back, with their handles, their places in their
// owners and the vertex runs of their polylines.
#include "ZcDbInternals.h"
#include "dbsortents.h"
#include "dbsymtb.h"
#include "ui/CaselessText.h"

#include <stdexcept>

bool zrxdb::DrawingSettings::operator==(const DrawingSettings& o) const
{
    return clayer == o.clayer && celtype == o.celtype && textstyle == o.textstyle && cecolor == o.cecolor &&
           celtscale == o.celtscale && textsize == o.textsize && dimasz == o.dimasz && dimscale == o.dimscale;
}

bool zrxdb::UndoStep::changesNothing() const
{
    return !mark && changed.empty() && uncopyable.empty() && firstSlot == endSlot && handseedBefore == handseedAfter &&
           !settings;
}

namespace {

// The drawing keeps its settings as fields of the same names.
template <class From, class To>
void copySettings(const From& from, To& to)
{
    to.clayer = from.clayer;
    to.celtype = from.celtype;
    to.textstyle = from.textstyle;
    to.cecolor = from.cecolor;
    to.celtscale = from.celtscale;
    to.textsize = from.textsize;
    to.dimasz = from.dimasz;
    to.dimscale = from.dimscale;
}

} // namespace

zrxdb::DrawingSettings ZcDbInternals::settingsOf(const ZcDbDatabase::Impl& d)
{
    zrxdb::DrawingSettings settings;
    copySettings(d, settings);
    return settings;
}

void ZcDbInternals::applySettings(ZcDbDatabase::Impl& d, const zrxdb::DrawingSettings& settings) { copySettings(settings, d); }

void ZcDbInternals::noteAppend(ZcDbDatabase* db)
{
    auto& u = db->impl_->undo;
    if (u.recording || u.applying) return;
    // Appended outside a step (a drawing being read, a program between
    // commands): the steps before cannot be undone over it.
    if (!u.done.empty() || !u.undone.empty()) {
        u.done.clear();
        u.undone.clear();
    }
}

void ZcDbInternals::noteWrite(ZcDbObject* object)
{
    ++object->writes_;
    ZcDbDatabase* db = object->database_;
    if (db == nullptr) return;
    auto& d = *db->impl_;
    auto& u = d.undo;
    if (u.applying) return;
    if (!u.recording) {
        noteAppend(db);
        return;
    }
    std::uint32_t slot = object->id_.index_;
    // A vertex's position is its polyline's: the polyline's state is kept.
    if (auto* vertex = ZcDb3dPolylineVertex::cast(object); vertex != nullptr && vertex->polyline_ != nullptr) {
        object = vertex->polyline_;
        slot = object->id_.index_;
    }
    if (slot >= u.current.firstSlot) return; // appended in this step
    // Tables and blocks change only by what is appended to them, which the
    // step takes out again.
    if (ZcDbSymbolTable::cast(object) != nullptr || ZcDbBlockTableRecord::cast(object) != nullptr) return;
    if (!u.noted.insert(slot).second) return;
    ZcDbObject* copy = nullptr;
    if (auto* poly = ZcDb3dPolyline::cast(object)) {
        auto* kept = new ZcDb3dPolyline(*poly);
        kept->points_ = poly->points_; // every vertex, erased ones too: indices stay those of the runs
        copy = kept;
    } else if (auto* order = ZcDbSortentsTable::cast(object)) {
        copy = new ZcDbSortentsTable(*order);
    } else {
        try {
            copy = object->clone();
        } catch (const std::logic_error&) {
            char hex[17] = "";
            object->handle().getIntoAsciiBuffer(hex, sizeof hex);
            if (u.current.uncopyable.empty()) u.current.uncopyable = std::string(object->isA()->name()) + " " + hex;
            return;
        }
    }
    copy->erased_ = object->erased_;
    u.current.changed.push_back({slot, std::unique_ptr<ZcDbObject>(copy)});
}

void ZcDbInternals::swapState(ZcDbDatabase::Impl& d, zrxdb::UndoStep::Changed& changed)
{
    std::unique_ptr<ZcDbObject> live = d.objects.take(changed.slot);
    ZcDbObject* next = changed.other.release();
    moveIdentity(live.get(), next);
    d.objects.put(changed.slot, next);
    changed.other = std::move(live);
}

void ZcDbInternals::moveIdentity(ZcDbObject* from, ZcDbObject* to)
{
    to->database_ = from->database_;
    to->id_ = from->id_;
    to->ownerId_ = from->ownerId_;
    to->handle_ = from->handle_;
    to->readers_ = 0;
    to->writer_ = false;
    to->openCheck_ = from->openCheck_;
    auto* fromPoly = ZcDb3dPolyline::cast(from);
    auto* toPoly = ZcDb3dPolyline::cast(to);
    if (fromPoly != nullptr && toPoly != nullptr) {
        // The vertex objects change hands, and with them which are erased.
        ++fromPoly->edits_;
        ++toPoly->edits_;
        toPoly->runs_.swap(fromPoly->runs_);
        toPoly->made_.swap(fromPoly->made_);
        for (ZcDb3dPolylineVertex* vertex : toPoly->made_)
            if (vertex != nullptr) vertex->polyline_ = toPoly;
    }
}

namespace {

// Takes an appended object out of its owner's list; false when it was not
// in one.
bool leaveOwner(ZcDbObject* object)
{
    ZcDbObject* owner = ZcDbInternals::objectOf(object->ownerId());
    if (owner == nullptr) return false;
    const ZcDbObjectId id = object->objectId();
    if (auto* block = ZcDbBlockTableRecord::cast(owner)) return ZcDbInternals::leaveBlock(block, id);
    if (auto* table = ZcDbSymbolTable::cast(owner)) return ZcDbInternals::leaveTable(table, id);
    return false;
}

void joinOwner(ZcDbObject* object)
{
    ZcDbObject* owner = ZcDbInternals::objectOf(object->ownerId());
    if (owner == nullptr) return;
    if (auto* block = ZcDbBlockTableRecord::cast(owner)) ZcDbInternals::joinBlock(block, object);
    else if (auto* table = ZcDbSymbolTable::cast(owner)) ZcDbInternals::joinTable(table, object);
}

} // namespace

bool ZcDbInternals::leaveBlock(ZcDbBlockTableRecord* block, ZcDbObjectId id)
{
    if (block->sortentsId_ == id) {
        block->sortentsId_ = ZcDbObjectId::kNull;
        return true;
    }
    auto& ids = block->entities_;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it == id) {
            ids.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

void ZcDbInternals::joinBlock(ZcDbBlockTableRecord* block, ZcDbObject* object)
{
    if (ZcDbSortentsTable::cast(object) != nullptr) block->sortentsId_ = object->objectId();
    else block->entities_.push_back(object->objectId());
}

bool ZcDbInternals::leaveTable(ZcDbSymbolTable* table, ZcDbObjectId id)
{
    auto& ids = table->records_;
    bool found = false;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it == id) {
            ids.erase(std::next(it).base());
            found = true;
            break;
        }
    }
    for (auto it = table->byName_.begin(); it != table->byName_.end();) {
        if (it->second == id) it = table->byName_.erase(it);
        else ++it;
    }
    return found;
}

void ZcDbInternals::joinTable(ZcDbSymbolTable* table, ZcDbObject* object)
{
    table->records_.push_back(object->objectId());
    if (auto* record = ZcDbSymbolTableRecord::cast(object)) table->byName_[ui::upperCase(record->name())] = object->objectId();
}

void ZcDbInternals::undoStep(ZcDbDatabase* db, zrxdb::UndoStep& step)
{
    // Objects change here without being opened: what is kept of the
    // drawing elsewhere (the object snaps' index) must know.
    ++changes;
    auto& d = *db->impl_;
    for (auto it = step.changed.rbegin(); it != step.changed.rend(); ++it) swapState(d, *it);

    // The vertex runs of the appended slots go first, while their
    // polylines are still in their slots.
    step.undone = std::make_unique<zrxdb::UndoneObjects>();
    auto& out = *step.undone;
    for (auto it = d.runsBySlot.lower_bound(step.firstSlot); it != d.runsBySlot.end();) {
        const auto* poly = static_cast<const ZcDb3dPolyline*>(d.objects.get(it->second.polyline));
        auto byHandle = d.runsByHandle.find(poly->runs_[it->second.run].firstHandle);
        if (byHandle != d.runsByHandle.end()) {
            out.runHandles.push_back(*byHandle);
            d.runsByHandle.erase(byHandle);
        }
        out.runSlots.push_back(*it);
        it = d.runsBySlot.erase(it);
    }
    // The appended objects leave their owners last first, so that each is
    // the latest of its owner's list.
    const std::uint32_t end = d.objects.size();
    step.endSlot = end;
    for (std::uint32_t slot = end; slot-- > step.firstSlot;) {
        ZcDbObject* object = d.objects.get(slot);
        if (object == nullptr) continue;
        out.inOwner.push_back(leaveOwner(object) ? 1 : 0);
        auto found = d.byHandle.find(object->handle_);
        if (found != d.byHandle.end() && found->second == slot) {
            out.handles.emplace_back(found->first, slot);
            d.byHandle.erase(found);
        }
        out.appended.emplace_back(slot, d.objects.take(slot));
    }
    d.objects.resize(step.firstSlot);

    d.handseed = step.handseedBefore;
    if (step.settings) applySettings(d, step.settings->before);
}

void ZcDbInternals::redoStep(ZcDbDatabase* db, zrxdb::UndoStep& step)
{
    ++changes;
    auto& d = *db->impl_;
    if (step.settings) applySettings(d, step.settings->after);
    d.handseed = step.handseedAfter;
    if (step.undone) {
        auto& out = *step.undone;
        d.objects.resize(step.endSlot);
        for (auto& [slot, object] : out.appended) d.objects.put(slot, object.release());
        for (const auto& [handle, slot] : out.handles) d.byHandle.emplace(handle, slot);
        for (const auto& run : out.runSlots) d.runsBySlot.insert(run);
        for (const auto& run : out.runHandles) d.runsByHandle.insert(run);
        // They join their owners first first, as they were appended; the
        // list was made last first.
        for (std::size_t i = out.appended.size(); i-- > 0;)
            if (out.inOwner[i] != 0) joinOwner(d.objects.get(out.appended[i].first));
        step.undone.reset();
    }
    for (auto& changed : step.changed) swapState(d, changed);
}
