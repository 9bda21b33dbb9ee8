#pragma once

// Stand-in only: what the host program and the tests need beyond the
// platform's interface.

class ZcDbDatabase;

namespace zrx {

// Replaces the services' own drawing by a new empty default drawing and
// makes it the working drawing; the earlier one and all its objects are
// deleted. Returns the new drawing.
ZcDbDatabase* newDrawing();

} // namespace zrx
