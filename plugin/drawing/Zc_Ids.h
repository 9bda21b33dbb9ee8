#pragma once

#include "Wykres_IdArray.h"

#include "dbidar.h"

// The model keeps entity ids as the host's integer form; the drawing works
// with the host's ids.
inline ZcDbObjectId idFromOld(LONG_PTR oldId)
{
    ZcDbObjectId id;
    id.setFromOldId(oldId);
    return id;
}

inline void appendIds(const Wykres_IdArray& from, ZcDbObjectIdArray& to)
{
    for (INT_PTR i = 0; i < from.GetSize(); ++i) to.append(idFromOld(from[i]));
}

inline ZcDbObjectIdArray idArrayOf(const Wykres_IdArray& from)
{
    ZcDbObjectIdArray ids;
    appendIds(from, ids);
    return ids;
}

inline void addId(Wykres_IdArray& to, ZcDbObjectId id) { to.Add(static_cast<LONG_PTR>(id.asOldId())); }
