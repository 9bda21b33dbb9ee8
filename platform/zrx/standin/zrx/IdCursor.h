#pragma once

// Stand-in only: the position of an iterator over a list of object ids (a
// block's entities, a table's records) that may grow while it walks. Erased
// ids can be skipped in either direction.

#include "dbid.h"
#include "zcadstrc.h"

#include <vector>

namespace zrx {

class IdCursor {
public:
    IdCursor(const std::vector<ZcDbObjectId>& ids, bool atBeginning, bool skipErased);

    void start(bool atBeginning, bool skipErased);
    bool done() const;
    void step(bool forward, bool skipErased);
    // eInvalidIndex when done.
    Zcad::ErrorStatus getId(ZcDbObjectId& id) const;

private:
    void skipErasedIds(bool forward);

    const std::vector<ZcDbObjectId>* ids_;
    long position_ = 0;
};

} // namespace zrx
