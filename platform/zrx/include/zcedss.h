#pragma once

// Selection sets: lists of entities that the user selected, named by a
// zds_name until they are freed.

#include "zadsdef.h"

#include <cstdint>

// Selects entities into a new set named ss.
// - str none: the user selects from the stream, one line at a time, until
//   Enter: "W x1,y1 x2,y2" (window), "C x1,y1 x2,y2" (crossing), "ALL",
//   "handle 1F", "x,y" (a pick); each line adds to the set.
// - "X" (or "_X"): every entity of model space that is not on a frozen layer.
// - "W" / "C" with pt1 and pt2 (zds_point, user coordinates): window and
//   crossing without asking.
// filter: (0 . "POINT") items (type names, "*" patterns and comma lists
// such as "LINE,LWPOLYLINE" allowed) and (8 . "layer") items; an entity
// must match every item given. RTNORM with at least one entity; RTERROR
// when nothing was selected, for an unknown mode or a filter item the
// stand-in does not read; RTCAN for Escape or the end of the input.
int zcedSSGet(const ZTCHAR* str, const void* pt1, const void* pt2, const resbuf* filter, zds_name ss);

// Number of entities of the set; RTERROR for a name that is not a set.
int zcedSSLength(const zds_name ss, std::int32_t* len);
// The entity name of the i-th entity (from 0); RTERROR outside the set.
int zcedSSName(const zds_name ss, std::int32_t i, zds_name entres);
// Frees the set; RTERROR for a name that is not a set (any more).
int zcedSSFree(const zds_name ss);
