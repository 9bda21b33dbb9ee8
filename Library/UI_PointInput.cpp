// The parts of UI_Point that talk to the editor: coordinate conversion and
// the point prompt.
#include "UI_Point.h"
#include "UI_PromptText.h"

#include "zcedinput.h"
#include "zceducs.h"

namespace {

// Coordinate systems of zcedTrans.
constexpr short kWorld = 0;
constexpr short kUcs = 1;

UI_Point transformed(const UI_Point& point, short from, short to)
{
    resbuf fromSystem {};
    fromSystem.restype = RTSHORT;
    fromSystem.resval.rint = from;
    resbuf toSystem {};
    toSystem.restype = RTSHORT;
    toSystem.resval.rint = to;
    zds_point in = {point.x, point.y, point.z};
    zds_point out = {0.0, 0.0, 0.0};
    // The 0 marks the input as a point, not a displacement, so the offset between the two origins
    // is applied too.
    zcedTrans(in, &fromSystem, &toSystem, 0, out);
    // Starting from a copy keeps the point's text; only the coordinates are replaced.
    UI_Point result(point);
    result.set(out[0], out[1], out[2]);
    return result;
}

} // namespace

UI_Point UI_Point::toUcs() const { return transformed(*this, kWorld, kUcs); }

UI_Point UI_Point::toWorld() const { return transformed(*this, kUcs, kWorld); }

int UI_Point::pickPoint(LPCTSTR prompt, const UI_Point* base, bool toWorld)
{
    const CString shown = promptText(CString("\n") + (prompt != nullptr ? prompt : ""));
    zds_point picked = {0.0, 0.0, 0.0};
    int result = RTNORM;
    if (base != nullptr) {
        // The host expects the rubber-band base in current user coordinates, so the world point is
        // converted first.
        UI_Point from = base->toUcs();
        zds_point basePoint = {from.x, from.y, from.z};
        result = zcedGetPoint(basePoint, shown, picked);
    } else {
        result = zcedGetPoint(nullptr, shown, picked);
    }
    if (result != RTNORM) return RTERROR;
    set(picked[0], picked[1], picked[2]);
    // zcedGetPoint answers in current user coordinates; without this step they are kept as picked.
    if (toWorld) {
        // The parameter toWorld hides the method of the same name, hence the explicit this.
        UI_Point world = this->toWorld();
        set(world.x, world.y, world.z);
    }
    return RTNORM;
}
