#pragma once

// The database layer's own access to objects and drawings: the only place
// that makes ids, appends objects and reads objects without opening them.

#include "dbdatabase.h"
#include "dbentity.h"
#include "dbobject.h"
#include "dbsymbase.h"
#include "db3dpoly.h"
#include "dbpl.h"
#include "ObjectSlots.h"
#include "UndoRecord.h"

class ZcDbBlockTableRecord;

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct ZcDbDatabase::Impl {
    std::uint32_t serial = 0;
    ObjectSlots objects;
    std::unordered_map<std::uint64_t, std::uint32_t> byHandle;
    std::uint64_t handseed = 1;
    // The vertices of 3D polylines take object slots and handles in runs;
    // a vertex's slot stays empty until the vertex is first opened. Each
    // run by its first slot and by its first handle: the polyline's slot
    // and the run's place among the polyline's runs.
    using RunPlace = zrxdb::RunPlace;
    std::map<std::uint32_t, RunPlace> runsBySlot;
    std::map<std::uint64_t, RunPlace> runsByHandle;
    // While a file is read (zrx/FileHandles.h): objects take the handle
    // the reader names (fileNext); every other object waits, with handle
    // 0, in `provisional` (slots in order) for a handle above the file's.
    bool reading = false;
    bool fileNext = false;
    std::vector<std::uint32_t> provisional;
    // The slots of the objects opened since the host last checked for
    // objects left open, each once (an object carries the number of the
    // check it was listed for), so that the check after a command costs
    // what the command opened, not the whole drawing.
    std::vector<std::uint32_t> opened;
    std::uint32_t openCheck = 1;
    zrxdb::UndoRecord undo;

    ZcDbObjectId blockTable, layerTable, linetypeTable, textStyleTable, regAppTable;
    ZcDbObjectId modelSpace, layerZero, byBlock, byLayer, continuous, standardStyle;

    ZcDbObjectId clayer, celtype, textstyle;
    ZcCmColor cecolor;
    double celtscale = 1.0;
    double ltscale = 1.0;
    double textsize = 2.5;
    double dimasz = 2.5;
    double dimscale = 1.0;
};

class ZcDbInternals {
public:
    static ZcDbDatabase* databaseOf(ZcDbObjectId id);
    // The object itself, without the open discipline; none for a null or
    // dead id. Only the database layer reads objects this way.
    static ZcDbObject* objectOf(ZcDbObjectId id);
    template <class T>
    static T* objectOf(ZcDbObjectId id)
    {
        return T::cast(objectOf(id));
    }
    static std::uint32_t databaseNumber(ZcDbObjectId id) { return id.db_; }
    static std::uint32_t position(ZcDbObjectId id) { return id.index_; }
    static ZcDbObjectId makeId(std::uint32_t db, std::uint32_t index) { return ZcDbObjectId(db, index); }
    static ZcDbDatabase::Impl& impl(ZcDbDatabase* db) { return *db->impl_; }

    // Gives the object an id and a handle in `db`, under `owner`; the
    // database takes it, and it is open for write afterwards.
    static ZcDbObjectId add(ZcDbDatabase* db, ZcDbObject* object, ZcDbObjectId owner);
    // Gives the sub-objects of a newly appended entity (the vertices of a
    // 3D polyline) their own ids under it.
    static void adoptSubObjects(ZcDbEntity* entity);
    // Gives vertices [first, first + count) of a polyline of `db` slots
    // and handles, continuing the polyline's last run where they follow
    // it.
    static void addVertices(ZcDbDatabase* db, ZcDb3dPolyline* poly, std::uint32_t first, std::uint32_t count);
    // The handle of the object with this id, and whether it is erased,
    // without making a vertex object.
    static std::uint64_t handleOf(ZcDbObjectId id);
    static void setHandle(ZcDbObject* object, std::uint64_t handle) { object->handle_ = handle; }
    static bool erasedOf(ZcDbObjectId id);
    // Gives a made vertex object its place in the drawing.
    static void placeVertex(ZcDbDatabase* db, ZcDb3dPolylineVertex* vertex, ZcDbObjectId id, std::uint64_t handle,
                            ZcDbObjectId owner);
    static void applyEntityDefaults(ZcDbEntity* entity, ZcDbDatabase* db);
    // The objects left open since the last call, in handle order; the list
    // of objects opened starts again empty.
    static std::vector<ZcDbObject*> openObjects(ZcDbDatabase* db);
    static void forceClose(ZcDbObject* object);
    // Lists an object of a drawing that has just been opened.
    static void noteOpened(ZcDbObject* object);
    // Before an object's first change in the current step of undo: the step
    // keeps its state. A change outside any step ends the drawing's record
    // (its steps could no longer be undone over it).
    static void noteWrite(ZcDbObject* object);
    // The segment chain of a lightweight polyline's curve queries: built once
    // and kept until the polyline's geometry changes (a Powierzchnia asks
    // one line some twenty questions), open for write or not, in a drawing
    // or not, whatever else the drawing gains meanwhile.
    static std::shared_ptr<const zrxdb::Path> keptChain(const ZcDbPolyline& pline);
    // Whether it keeps a chain for its geometry as it stands.
    static bool keepsChain(const ZcDbPolyline& pline);
    // A vertex's point and bulge, for walks of a million vertices.
    static const ZcGePoint2d& pointOf(const ZcDbPolyline& pline, unsigned i) { return pline.vertices_[i].point; }
    static double bulgeOf(const ZcDbPolyline& pline, unsigned i) { return pline.vertices_[i].bulge; }
    // The same for a 3D polyline: kept until its vertices change (appended,
    // moved, erased, brought back) or it is closed or transformed.
    static std::shared_ptr<const zrxdb::Path> keptChain(const ZcDb3dPolyline& poly);
    // An object was erased or brought back: a 3D polyline's vertex changes
    // its polyline's chain.
    static void noteErased(const ZcDbObject* object);
    static void noteAppend(ZcDbDatabase* db);
    // The steps of undo of a drawing (UndoSteps.cpp).
    static void undoStep(ZcDbDatabase* db, zrxdb::UndoStep& step);
    static void redoStep(ZcDbDatabase* db, zrxdb::UndoStep& step);
    static zrxdb::DrawingSettings settingsOf(const ZcDbDatabase::Impl& d);
    static void applySettings(ZcDbDatabase::Impl& d, const zrxdb::DrawingSettings& settings);
    // The object in the slot takes the kept state and the kept object the
    // one it had; the identity (id, handle, owner, the vertex runs and
    // vertex objects of a polyline) stays with the slot.
    static void swapState(ZcDbDatabase::Impl& d, zrxdb::UndoStep::Changed& changed);
    static void moveIdentity(ZcDbObject* from, ZcDbObject* to);
    // An appended object leaves its owner's list or joins it again.
    static bool leaveBlock(ZcDbBlockTableRecord* block, ZcDbObjectId id);
    static void joinBlock(ZcDbBlockTableRecord* block, ZcDbObject* object);
    static bool leaveTable(ZcDbSymbolTable* table, ZcDbObjectId id);
    static void joinTable(ZcDbSymbolTable* table, ZcDbObject* object);
    // The open discipline: any number of readers up to kMaxReaders, or one
    // writer alone.
    static Zcad::ErrorStatus open(ZcDbObject* object, ZcDb::OpenMode mode);
    static constexpr int kMaxReaders = 256;
    static int readers(const ZcDbObject* object) { return object->readers_; }
    static bool writer(const ZcDbObject* object) { return object->writer_; }

    // Keeps a table's name index in step with a record's new name.
    static void renameRecord(ZcDbSymbolTable* table, const std::string& oldName, const char* newName, ZcDbObjectId id);

    // The first of `count` consecutive handles from the seed on that no object
    // or vertex has; when none is left below kHandleLimit, the first such
    // stretch from handle 1 on (a drawing whose largest handle is the last
    // of the range). Throws std::length_error when the range is full.
    static std::uint64_t freeHandles(const ZcDbDatabase::Impl& d, std::uint64_t count);
    static std::uint64_t freeHandlesFrom(const ZcDbDatabase::Impl& d, std::uint64_t seed, std::uint64_t count);
    // The vertex whose slot this is, its object made on first need; none when
    // no vertex has the slot.
    static ZcDbObject* vertexInSlot(ZcDbDatabase* db, std::uint32_t slot);
    // The polyline and vertex of a slot or a handle (false when none has it).
    static bool vertexOfSlot(const ZcDbDatabase::Impl& d, std::uint32_t slot, ZcDb3dPolyline*& poly, std::uint32_t& vertex);
    static bool vertexOfHandle(const ZcDbDatabase::Impl& d, std::uint64_t handle, ZcDb3dPolyline*& poly, std::uint32_t& vertex);
    static ZcDbObjectId vertexIdOf(const ZcDb3dPolyline* poly, std::uint32_t vertex);
    // The positions of a polyline's unerased vertices as vertexPositions
    // gives them: the polyline's own array when no vertex is erased, else
    // a copy in `copy`.
    static const ZcGePoint3d* vertexPoints(const ZcDb3dPolyline* poly, std::size_t& count, ZcArray<ZcGePoint3d>& copy);

    // Objects opened for write or added, in every drawing, since the start.
    static std::uint64_t changes;

    static std::uint32_t registerDatabase(ZcDbDatabase* db);
    static void unregisterDatabase(std::uint32_t serial);
};

namespace zrxdb {

// Names of symbol table records: not empty, at most 255 characters, none
// of the characters <>/\":;?*|,=`.
bool isValidSymbolName(const char* name);

} // namespace zrxdb
