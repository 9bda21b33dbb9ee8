#pragma once

// Stand-in only: the host's end-of-command check. A command must close
// every object it opens; this lists the objects still open in a drawing
// and closes them, so that one faulty command does not lock objects for
// the rest of the session.

#include "dbid.h"

#include <string>
#include <vector>

class ZcDbDatabase;

namespace zrx {

struct OpenObjectReport {
    ZcDbHandle handle;
    std::string className;
    int readers = 0;     // readers that had it open
    bool writer = false; // open for write
    // "ZcDbLine 2A open for write" / "ZcDbLine 2A open for read (2 readers)"
    std::string describe() const;
};

// The objects of `db` (the working drawing when none) left open, in handle
// order; each is closed.
std::vector<OpenObjectReport> closeOpenObjects(ZcDbDatabase* db = nullptr);

} // namespace zrx
