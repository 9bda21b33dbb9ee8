// The current user coordinate system and zcedTrans.

#include "EditorState.h"

#include "zceducs.h"

#include <cmath>

using namespace zrx::editor;

namespace {

enum class System { World, Ucs, Unknown };

// 2, the display coordinates, are the world ones in the plan view that the
// stand-in's window always shows.
System systemOf(const resbuf* code)
{
    // A missing code, or one that is neither RTSHORT nor RTLONG, is Unknown, which makes zcedTrans
    // fail before it writes anything.
    if (code == nullptr) return System::Unknown;
    long value = 0;
    if (code->restype == RTSHORT) {
        value = code->resval.rint;
    } else if (code->restype == RTLONG) {
        value = code->resval.rlong;
    } else {
        return System::Unknown;
    }
    if (value == 0 || value == 2) return System::World;
    if (value == 1) return System::Ucs;
    return System::Unknown;
}

} // namespace

int zcedTrans(const zds_point pt, const resbuf* from, const resbuf* to, int disp, zds_point result)
{
    System source = systemOf(from), target = systemOf(to);
    if (pt == nullptr || result == nullptr || source == System::Unknown || target == System::Unknown) return RTERROR;
    const EditorState& state = EditorState::instance();
    // The input is copied before result is written, so pt and result may be the same array.
    ZcGePoint3d point(pt[0], pt[1], pt[2]);
    if (source != target) {
        const ZcGeMatrix3d& m = source == System::World ? state.worldToUcs() : state.ucsToWorld();
        if (disp != 0) {
            // A displacement is turned but not shifted. With the UCS origin at (10,0,0) and
            // parallel axes, (1,0,0) from UCS to world stays (1,0,0) as a displacement and becomes
            // (11,0,0) as a point.
            ZcGeVector3d v = point.asVector();
            v.transformBy(m);
            point.set(v.x, v.y, v.z);
        } else {
            point = m * point;
        }
    }
    result[0] = point.x;
    result[1] = point.y;
    result[2] = point.z;
    return RTNORM;
}

Zcad::ErrorStatus zcedGetCurrentUCS(ZcGeMatrix3d& mat)
{
    mat = EditorState::instance().ucsToWorld();
    return Zcad::eOk;
}

Zcad::ErrorStatus zcedSetCurrentUCS(const ZcGeMatrix3d& mat)
{
    ZcGePoint3d origin;
    ZcGeVector3d x, y, z;
    mat.getCoordSystem(origin, x, y, z);
    // The coordinate system is saved with the drawing, which holds finite
    // numbers only.
    for (double v : {origin.x, origin.y, origin.z, x.x, x.y, x.z, y.x, y.y, y.z})
        if (!std::isfinite(v)) return Zcad::eInvalidInput;
    double length = x.length();
    // The tolerance grows with axes longer than 1, and the dot product, which grows with the
    // square of the length, gets it times the length. For axes of length 1000 the limits are 1e-6
    // and 1e-3.
    const double tolerance = 1e-9 * std::max(1.0, length);
    if (length <= tolerance || std::abs(y.length() - length) > tolerance || std::abs(x.dotProduct(y)) > tolerance * length)
        return Zcad::eInvalidInput;
    // Axes of equal length other than 1 are accepted and brought to unit length here.
    x.normalize();
    y.normalize();
    ZcGeMatrix3d ucs;
    // The z axis of mat is not used: it is rebuilt from x and y, so the stored system is
    // right-handed.
    ucs.setCoordSystem(origin, x, y, x.crossProduct(y));
    EditorState::instance().setUcs(ucs);
    return Zcad::eOk;
}
