#pragma once

// Stand-in only: what the host program and the tests need beyond the
// platform's interface.

#include <cstdint>

class ZcDbDatabase;

namespace zrx {

// Replaces the services' own drawing by a new empty default drawing and
// makes it the working drawing; the earlier one and all its objects are
// deleted. Returns the new drawing.
ZcDbDatabase* newDrawing();

// How many times an object of any drawing was opened for write (or
// upgraded to write) or added, since the process started. What a drawing
// holds can change only through those, so a cache of it (the object
// snaps' index) stays good while the count stays the same.
std::uint64_t drawingChanges();

} // namespace zrx
