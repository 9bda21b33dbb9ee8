// zcedGetPoint, zcedGetCorner and zcedGetDist.

#include "InputText.h"
#include "PromptLoop.h"

#include "zcedinput.h"
#include "ui/PromptExpectation.h"

#include <cmath>

using namespace zrx::editor;

namespace {

const char* const kPointExpected = "a point (x,y or x,y,z, @dx,dy, @d<angle)";
// A relative point can overflow what a coordinate holds (1e308 then
// @1e308,0); the drawing takes no such point.
const char* const kFinitePointExpected = "a point whose coordinates stay within the range of numbers (about 1e308)";

bool finite(const ZcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

ZcGePoint3d fromZds(const zds_point p) { return {p[0], p[1], p[2]}; }

void toZds(const ZcGePoint3d& p, zds_point out)
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// Without a base point there is nothing to draw the rubber shape from, so a plain point is
// expected.
ui::PromptExpectation pointExpected(const ZcGePoint3d* base, ui::PromptExpectation::Rubber rubber)
{
    if (base == nullptr) return ui::PromptExpectation::point();
    const double xyz[3] = {base->x, base->y, base->z};
    return ui::PromptExpectation::pointFrom(xyz, rubber);
}

// The point prompt shared by zcedGetPoint and zcedGetCorner; a window draws
// a rubber line (or a corner's rectangle) from the base point.
int askPoint(const InitGet& initGet, const ZcGePoint3d* base, const char* prompt, zds_point result,
             ui::PromptExpectation::Rubber rubber = ui::PromptExpectation::Rubber::Line)
{
    EditorState& state = EditorState::instance();
    ui::PromptExpectationScope expecting(pointExpected(base, rubber));
    return runPrompt(prompt, [&](const Answer& answer) {
        // A relative answer counts from the caller's base point when there is one, otherwise from
        // the last point given at a prompt.
        if (auto point = readPoint(answer.text, base != nullptr ? *base : state.lastPoint)) {
            // Tested before anything is stored, so a refused point changes neither lastPoint nor
            // the result.
            if (!finite(*point)) return Verdict::refuse(kFinitePointExpected);
            state.lastPoint = *point;
            toZds(*point, result);
            return Verdict::accept(RTNORM);
        }
        return judgeOther(initGet, answer.text, kPointExpected);
    });
}

double distanceBetween(const ZcGePoint3d& a, const ZcGePoint3d& b, bool flat)
{
    // From (0,0,0) to (3,4,12) the flat distance is 5 and the full one 13.
    return flat ? std::hypot(b.x - a.x, b.y - a.y) : a.distanceTo(b);
}

} // namespace

int zcedGetPoint(const zds_point pt, const ZTCHAR* prompt, zds_point result)
{
    // Taken before the null check, so that even a failing call uses up the settings made for it.
    InitGet initGet = EditorState::instance().takeInitGet();
    if (result == nullptr) return RTERROR;
    ZcGePoint3d base;
    if (pt != nullptr) base = fromZds(pt);
    return askPoint(initGet, pt != nullptr ? &base : nullptr, prompt, result);
}

int zcedGetCorner(const zds_point pt, const ZTCHAR* prompt, zds_point result)
{
    InitGet initGet = EditorState::instance().takeInitGet();
    // A corner needs its opposite one, so unlike zcedGetPoint a null pt is an error.
    if (pt == nullptr || result == nullptr) return RTERROR;
    ZcGePoint3d base = fromZds(pt);
    return askPoint(initGet, &base, prompt, result, ui::PromptExpectation::Rubber::Rectangle);
}

// Takes a number, or a point measured from pt. When pt is null, a point answer becomes the first
// end and a second prompt asks for the other.
int zcedGetDist(const zds_point pt, const ZTCHAR* prompt, zds_real* result)
{
    InitGet initGet = EditorState::instance().takeInitGet();
    if (result == nullptr) return RTERROR;
    EditorState& state = EditorState::instance();
    std::optional<ZcGePoint3d> base;
    if (pt != nullptr) base = fromZds(pt);
    bool flat = (initGet.bits & RSG_2D) != 0;
    std::optional<ZcGePoint3d> firstPoint;

    // Held in an optional so that it can be ended by hand before the second prompt sets up its own
    // expectation.
    std::optional<ui::PromptExpectationScope> expecting;
    expecting.emplace(pointExpected(base ? &*base : nullptr, ui::PromptExpectation::Rubber::Line));
    int rc = runPrompt(prompt, [&](const Answer& answer) {
        // The number is tried first: "5" is a distance, while "3,4" fails here because of the
        // comma and is read as a point.
        std::optional<double> distance = readNumber(answer.text);
        if (!distance) {
            auto point = readPoint(answer.text, base.value_or(state.lastPoint));
            if (!point) return judgeOther(initGet, answer.text, "a distance (a number or a point)");
            if (!finite(*point)) return Verdict::refuse(kFinitePointExpected);
            state.lastPoint = *point;
            // There is no distance yet to test or store, so the prompt ends here and the work goes
            // on after runPrompt.
            if (!base) {
                firstPoint = point;
                return Verdict::accept(RTNORM);
            }
            distance = distanceBetween(*base, *point, flat);
            // Two finite points can still lie too far apart: from -1e308 to 1e308 is 2e308, which
            // overflows to infinity.
            if (!std::isfinite(*distance)) return Verdict::refuse("a distance within the range of numbers (about 1e308)");
        }
        if ((initGet.bits & RSG_NONEG) != 0 && *distance < 0.0) return Verdict::refuse("a distance that is not negative");
        // This holds for measured distances as well: a point equal to the base gives 0 and is
        // refused when RSG_NOZERO is set.
        if ((initGet.bits & RSG_NOZERO) != 0 && *distance == 0.0) return Verdict::refuse("a distance other than zero");
        *result = *distance;
        return Verdict::accept(RTNORM);
    });
    expecting.reset();
    // Without a first point, RTNORM means that the callback has already stored the distance.
    if (rc != RTNORM || !firstPoint) return rc;

    // A point without a base point is the first end of the distance.
    zds_point second;
    InitGet plain;
    // Just the flat measuring carries over; keywords and the other bits applied to the first
    // prompt.
    plain.bits = initGet.bits & RSG_2D;
    rc = askPoint(plain, &*firstPoint, "Specify second point: ", second);
    // One end alone makes no distance, so an RTNONE from the second prompt is passed on as an
    // error.
    if (rc == RTNONE) rc = RTERROR;
    // The second point is filled in on RTNORM and must not be read after any other code.
    if (rc == RTNORM) *result = distanceBetween(*firstPoint, fromZds(second), flat);
    return rc;
}
