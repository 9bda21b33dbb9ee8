/*
 * Implements the REGEN, ZOOM and UCS commands as prompt dialogues that end in a change to the
 * editor's state. zoom() and ucs() open a prompt scope on the command's input, ask for a point or
 * keyword, and hand over to a helper for the chosen option. Points arrive in user coordinates and
 * are converted to world coordinates before they reach the view or a new origin. The helpers
 * return RTNORM, RTCAN or RTERROR, and endedBy() settles that code for prompts that gave no
 * result.
 */
#include "EditorCommands.h"

#include "EditorState.h"
#include "EntityFinder.h"

#include "zcedinput.h"
#include "zceducs.h"
#include "zrx/View.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"
#include "zrx/PromptInput.h"

#include <cmath>
#include <numbers>

namespace zrx {

namespace {

using editor::EditorState;

// A prompt that ended the command without a result: Escape (or no more
// answers) cancels it, a bad argument from a program fails it.
int endedBy(int rc)
{
    if (rc == RTCAN) printLine("*Cancel*");
    return rc == RTCAN ? RTCAN : RTERROR;
}

int regen(CommandInput&)
{
    ++EditorState::instance().regenCount;
    printLine("Regenerating model.");
    return RTNORM;
}

int zoomToWindow(const zds_point first)
{
    zds_point second;
    int rc = zcedGetCorner(first, "Specify opposite corner: ", second);
    if (rc != RTNORM) return endedBy(rc);
    EditorState& state = EditorState::instance();
    // The view is kept in world coordinates, the prompts answer in user coordinates.
    ZcGePoint3d a = state.toWorld({first[0], first[1], first[2]});
    ZcGePoint3d b = state.toWorld({second[0], second[1], second[2]});
    zrx::View view;
    // Halves first: two corners near the largest number have a centre.
    view.center.set(a.x / 2 + b.x / 2, a.y / 2 + b.y / 2);
    // The absolute difference lets the corners come in either order: world points (10, 20) and (4,
    // 5) give centre (7, 12.5), width 6 and height 15.
    view.width = std::abs(b.x - a.x);
    view.height = std::abs(b.y - a.y);
    if (!zrx::setCurrentView(view)) {
        // A refused view with positive sides can be blamed on its range; otherwise the corners
        // share an x or a y.
        printLine(view.width > 0.0 && view.height > 0.0
                      ? "The window reaches beyond the range of numbers: the view stays."
                      : "The window has no area: its corners must differ in x and in y.");
        return RTERROR;
    }
    return RTNORM;
}

int zoomToExtents()
{
    std::optional<editor::Box2d> box = editor::EntityFinder::extents();
    if (!box) {
        printLine("The drawing is empty: the view stays.");
        // An empty drawing is no failure, so the command ends normally.
        return RTNORM;
    }
    zrx::View view;
    view.center.set(box->min.x / 2 + box->max.x / 2, box->min.y / 2 + box->max.y / 2);
    // A drawing of one point, or of one horizontal line, still gets a view.
    double size = std::max(box->max.x - box->min.x, box->max.y - box->min.y);
    if (size <= 0.0) size = 1.0;
    view.width = std::max(box->max.x - box->min.x, size / 100);
    view.height = std::max(box->max.y - box->min.y, size / 100);
    // Like a window beyond the range of numbers, the zoom has failed.
    if (!zrx::setCurrentView(view)) {
        printLine("The extents reach beyond the range of numbers: the view stays.");
        return RTERROR;
    }
    return RTNORM;
}

int zoom(CommandInput& input)
{
    PromptInputScope scope(input);
    zcedInitGet(0, "Extents Window");
    zds_point first;
    int rc = zcedGetPoint(nullptr, "Specify corner of window or [Extents/Window]: ", first);
    // Enter ends the command without a change and without an error.
    if (rc == RTNONE) return RTNORM;
    if (rc == RTNORM) return zoomToWindow(first);
    if (rc != RTKWORD) return endedBy(rc);
    char keyword[32];
    zcedGetInput(keyword, sizeof keyword);
    if (std::string(keyword) == "Extents") return zoomToExtents();
    // The first prompt used up its settings, so they are given anew. RSG_NONULL refuses a bare
    // Enter, as a corner has no default here.
    zcedInitGet(RSG_NONULL, nullptr);
    rc = zcedGetPoint(nullptr, "Specify first corner: ", first);
    return rc == RTNORM ? zoomToWindow(first) : endedBy(rc);
}

int moveUcsOrigin(const zds_point ucsPoint)
{
    ZcGeMatrix3d ucs;
    zcedGetCurrentUCS(ucs);
    ZcGePoint3d origin;
    ZcGeVector3d x, y, z;
    ucs.getCoordSystem(origin, x, y, z);
    // The point is relative to the current system, so it has to be multiplied by the old matrix
    // before that is rewritten. With the origin at (10, 0, 0) and world axes, (5, 0, 0) becomes
    // (15, 0, 0).
    origin = ucs * ZcGePoint3d(ucsPoint[0], ucsPoint[1], ucsPoint[2]);
    ucs.setCoordSystem(origin, x, y, z);
    if (zcedSetCurrentUCS(ucs) != Zcad::eOk) {
        printLine("The origin lies beyond the range of numbers: the coordinate system stays.");
        return RTERROR;
    }
    return RTNORM;
}

int rotateUcs()
{
    zds_real degrees = 90.0;
    int rc = zcedGetReal("Specify rotation angle about Z axis <90>: ", &degrees);
    // Enter takes the offered default, whatever the prompt left in the variable.
    if (rc == RTNONE) degrees = 90.0;
    else if (rc != RTNORM) return endedBy(rc);
    ZcGeMatrix3d ucs;
    zcedGetCurrentUCS(ucs);
    ZcGePoint3d origin;
    ZcGeVector3d x, y, z;
    ucs.getCoordSystem(origin, x, y, z);
    // Turns about the system's own Z axis, so z and the origin stay as they are. In the world
    // system, 90 degrees takes x to (0, 1, 0) and y to (-1, 0, 0).
    ZcGeMatrix3d turn = ZcGeMatrix3d::rotation(degrees * std::numbers::pi / 180.0, z);
    x.transformBy(turn);
    y.transformBy(turn);
    ucs.setCoordSystem(origin, x, y, z);
    zcedSetCurrentUCS(ucs);
    return RTNORM;
}

int ucs(CommandInput& input)
{
    PromptInputScope scope(input);
    zcedInitGet(0, "Origin World Z");
    zds_point point;
    int rc = zcedGetPoint(nullptr, "Specify origin of UCS or [Origin/World/Z] <World>: ", point);
    if (rc == RTNORM) return moveUcsOrigin(point);
    // Enter accepts the World default shown in the prompt.
    if (rc == RTNONE) {
        zcedSetCurrentUCS(ZcGeMatrix3d::kIdentity);
        return RTNORM;
    }
    if (rc != RTKWORD) return endedBy(rc);
    char keyword[32];
    zcedGetInput(keyword, sizeof keyword);
    std::string option = keyword;
    if (option == "World") {
        zcedSetCurrentUCS(ZcGeMatrix3d::kIdentity);
        return RTNORM;
    }
    if (option == "Z") return rotateUcs();
    // Origin is the one keyword left at this point.
    rc = zcedGetPoint(nullptr, "Specify new origin point <0,0,0>: ", point);
    // The default <0,0,0> is in user coordinates and so is the current origin already; nothing has
    // to change.
    if (rc == RTNONE) return RTNORM;
    if (rc != RTNORM) return endedBy(rc);
    return moveUcsOrigin(point);
}

} // namespace

void addEditorCommands(HostCommands& commands)
{
    commands.add("REGEN", regen);
    commands.add("ZOOM", zoom);
    commands.add("UCS", ucs);
}

} // namespace zrx
