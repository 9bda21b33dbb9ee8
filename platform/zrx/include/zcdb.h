#pragma once

// Enumerations and names of the drawing database.

#define ZCDB_MODEL_SPACE "*Model_Space"

namespace ZcDb {

enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };

// Which operands of an intersection are taken beyond their ends: a line as
// the infinite line, an arc as its whole circle, an open polyline with its
// first and last segments continued.
enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };

enum Visibility { kVisible = 0, kInvisible = 1 };

enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };

} // namespace ZcDb
