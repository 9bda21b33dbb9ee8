#pragma once

#include "dbmain.h"
#include "gept3d.h"

class ZcDbEntity;
class ZcDbLine;

// Model space of the working drawing, open with mode (kForRead or
// kForWrite); the caller closes it. None when there is no working drawing
// or a step fails.
ZcDbBlockTableRecord* openModelSpace(ZcDb::OpenMode mode);

// Appends a new entity to record, or to model space when record is none.
// The record is opened for write again when it is not, and closed
// afterwards; the entity stays open for the caller to close.
bool appendToSpace(ZcDbEntity* entity, ZcDbBlockTableRecord* record = nullptr);

// Sets the ends of line (made when line holds none), appends it to record
// (model space when none) and closes it.
bool addLine(const ZcGePoint3d& start, const ZcGePoint3d& end, ZcDbLine*& line, ZcDbBlockTableRecord* record = nullptr);
