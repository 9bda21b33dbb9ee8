#pragma once

// Stand-in only: a drawing read from a file keeps the file's handles.
// While reading, an object added right after ZcDbDatabase::setHandseed
// takes that handle (or, when another object has it, the next free one);
// every other object (the drawing's own tables and default records, records
// the reader makes of its own accord) waits with no handle. The file's
// handles are given to the drawing's own objects by takeFileHandle; when
// reading ends, the objects still waiting take handles from the seed up,
// as objects the host makes do.

#include "dbid.h"

#include <cstdint>

class ZcDbDatabase;

namespace zrx {

// Starts reading into `db`: its objects so far give up their handles.
void beginFileHandles(ZcDbDatabase* db);
// Gives an object of `db` the file's handle; false when another object has
// it already (the object keeps what it had).
bool takeFileHandle(ZcDbDatabase* db, ZcDbObjectId id, std::uint64_t handle);
// Ends reading: the objects without a handle take handles from `seed` up
// (from the drawing's seed when that is the higher), in the order they were
// made, and the drawing's seed lies above them all.
void endFileHandles(ZcDbDatabase* db, std::uint64_t seed);

} // namespace zrx
