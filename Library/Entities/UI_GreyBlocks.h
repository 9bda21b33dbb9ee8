#pragma once

#include "dbid.h"

class ZcDbBlockReference;

// Grey copies of block definitions. Greying a block reference must not
// change the other references of the same block, so the reference is
// switched to a private copy of its block named after it with "_"
// appended, whose entities are grey (nested references get grey copies of
// their own blocks the same way). A copy is made only once: a definition of
// that name that exists already is used as it is.

// Switches reference (open for write) to the grey copy of its block; the
// host's status of the first step that failed, else 0.
int greyBlockReference(ZcDbBlockReference* reference);

// The id of the grey copy of the block blockId, made when missing; the
// null id (and status) when a step failed.
ZcDbObjectId greyCopyOfBlock(ZcDbObjectId blockId, int& status);
