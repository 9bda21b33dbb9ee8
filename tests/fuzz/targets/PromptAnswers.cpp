// Answers a script gives the editor's prompts: points (absolute, relative
// and polar), distances, numbers, keywords, texts and selections, one
// prompt after another until the answers run out.
#include "../FuzzTarget.h"

#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"
#include "zcedinput.h"
#include "zcedss.h"
#include "zrx/View.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Puts three circles of radius 2 at x = 0, 10 and 20 into a new drawing, so that selection answers
// have something to find.
void drawingWithAFewEntities()
{
    ZcDbDatabase* db = zrx::newDrawing();
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
    for (int i = 0; i < 3; ++i) {
        auto* circle = new ZcDbCircle(ZcGePoint3d(10.0 * i, 0, 0), ZcGeVector3d::kZAxis, 2.0);
        space->appendZcDbEntity(circle);
        // Once appended the circle belongs to the database, so it is closed here and not deleted.
        circle->close();
    }
    space->close();
}

// Aborting turns a wrong value into a crash, which the fuzzer and the replay both notice.
void finiteOrAbort(const zds_point p)
{
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) std::abort();
}

} // namespace

PLOTVIK_FUZZ_TARGET(PromptAnswers)
{
    // The static's initialiser runs once per process, so all inputs share one drawing and pay for
    // it once.
    static const bool ready = [] {
        ui::Transcript::instance().setEcho(false);
        drawingWithAFewEntities();
        return true;
    }();
    (void)ready;
    // Editor state such as the UCS must not carry over from the previous input, or a fault could
    // not be repeated from its input alone.
    zrx::resetEditor();
    ui::Transcript::instance().clear();
    auto& actions = ui::UserActions::instance();
    actions.useText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.scr");
    zds_point base = {1, 2, 0}, point = {0, 0, 0};
    zds_real real = 0;
    int whole = 0;
    char text[133];
    zds_name selection = {0, 0};
    // The nine kinds of prompt take turns, and a refused line uses up a turn too. The limit of
    // 1000 steps ends the run even if prompts leave answers unread.
    for (int step = 0; actions.peek() != nullptr && step < 1000; ++step) {
        try {
            switch (step % 9) {
            case 0:
                // The point is checked only after RTNORM; with other codes it may still hold an
                // earlier value.
                if (zcedGetPoint(nullptr, "Point: ", point) == RTNORM) finiteOrAbort(point);
                break;
            case 1:
                if (zcedGetPoint(base, "Relative point: ", point) == RTNORM) finiteOrAbort(point);
                break;
            case 2:
                if (zcedGetDist(base, "Distance: ", &real) == RTNORM && !std::isfinite(real)) std::abort();
                break;
            case 3: zcedGetReal("Number: ", &real); break;
            case 4: zcedGetInt("Whole number: ", &whole); break;
            case 5:
                // The keywords hold for the next input call only, so they are set again each time
                // round.
                zcedInitGet(RSG_NONULL, "Close Undo _ Close Undo");
                zcedGetKword("Keyword [Close/Undo]: ", text, sizeof text);
                break;
            case 6: zcedGetString(1, "Text: ", text, sizeof text); break;
            case 7:
                // Freed at once, so that sets do not pile up over the steps of a run.
                if (zcedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM) zcedSSFree(selection);
                break;
            case 8:
                if (zcedGetCorner(base, "Corner: ", point) == RTNORM) finiteOrAbort(point);
                break;
            }
        } catch (const ui::ScriptError&) {
            // A script line that does not fit its prompt: the host reports
            // it and goes on with the next command.
            actions.next();
        }
    }
    // Answers left over at the step limit must not reach the next input.
    actions.clear();
}
