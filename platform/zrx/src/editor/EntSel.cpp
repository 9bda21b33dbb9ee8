// zcedEntSel: one entity, by a point on it or by its handle.

#include "EntityFinder.h"
#include "InputText.h"
#include "PromptLoop.h"

#include "zcdbads.h"
#include "zcedinput.h"
#include "ui/PromptExpectation.h"
#include "zrx/View.h"
#include "zrx/CommandLine.h"

using namespace zrx::editor;

namespace {

void toZds(const ZcGePoint3d& p, zds_point out)
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

} // namespace

// Returns RTNORM with the name and point filled in, RTKWORD with the keyword left in lastInput, or
// RTERROR for Enter, a miss or an unknown handle.
int zcedEntSel(const ZTCHAR* str, zds_name entres, zds_point ptres)
{
    EditorState& state = EditorState::instance();
    // Taken before the arguments are checked, so that a call failing on a null argument does not
    // leave its keywords to the next prompt.
    InitGet initGet = state.takeInitGet();
    if (entres == nullptr || ptres == nullptr) return RTERROR;
    std::string expected = "an entity (a point on it, or handle H)";
    if (!initGet.keywords.empty()) expected += " or a keyword (" + initGet.keywords.describe() + ")";

    ui::PromptExpectationScope expecting(ui::PromptExpectation::entity());
    return runPrompt(str != nullptr ? str : "Select object: ", [&](const Answer& answer) {
        // Enter picks nothing.
        if (answer.text.empty()) return Verdict::accept(RTERROR);
        ZcDbObjectId picked;
        ZcGePoint3d where;
        // The order decides what a text means: handle, then point, then keyword. Text that is none
        // of these is refused, whereas a handle or point that finds nothing ends the prompt.
        if (auto handle = readHandle(answer.text)) {
            picked = EntityFinder::byHandle(*handle);
            if (picked.isNull()) {
                zrx::printLinef("No entity of model space has the handle %llX.", *handle);
                return Verdict::accept(RTERROR);
            }
            ZcGePoint2d some = EntityFinder::somePointOf(picked).value_or(EntityShape().somePoint());
            where = state.toUcs(ZcGePoint3d(some.x, some.y, 0.0));
        } else if (auto point = readPoint(answer.text, state.lastPoint)) {
            // Stored even if the pick then misses, so a later "@1,0" counts from the place last
            // pointed at.
            state.lastPoint = *point;
            // The pick is made in plan view: the point goes from user to world coordinates and its
            // z is then dropped.
            ZcGePoint3d world = state.toWorld(*point);
            picked = EntityFinder::pick({world.x, world.y}, zrx::pickBoxSize());
            if (picked.isNull()) return Verdict::accept(RTERROR);
            where = *point;
        } else if (auto keyword = initGet.keywords.match(answer.text)) {
            state.lastInput = *keyword;
            return Verdict::accept(RTKWORD);
        } else {
            return Verdict::refuse(expected);
        }
        zds_name name;
        // Both outputs are written after this succeeds, so a failure leaves the caller's entres
        // and ptres as they were.
        if (zcdbGetZdsName(name, picked) != Zcad::eOk) return Verdict::accept(RTERROR);
        entres[0] = name[0];
        entres[1] = name[1];
        toZds(where, ptres);
        return Verdict::accept(RTNORM);
    });
}
